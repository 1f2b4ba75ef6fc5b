/*
 * Checks what a press at a screen point reaches in the world. PressWorldAt looks through the main
 * camera, returns the nearest collider under the point or null, and has OnMouseDown called on the
 * enabled components of its object. PressLog writes its object's name to the shared list presses,
 * which the fixture empties before each test.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerPress.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string> presses;

class PressLog : public Component {
public:
    void OnMouseDown() override { presses.push_back(gameObject()->name); }
};

// A camera at the origin looking along +z over a 1280 x 720 screen.
class PointerPressTest : public ::testing::Test {
protected:
    PointerPressTest() {
        Time::Reset();
        Screen::Reset();
        presses.clear();
        GameObject* eye = scene.CreateObject("Camera");
        // The camera is found by this tag; changing it leaves the scene without a main camera.
        eye->tag = "MainCamera";
        eye->AddComponent<Camera>();
    }
    ~PointerPressTest() override { Screen::Reset(); }

    SphereCollider* Ball(const std::string& name, Vector3 at) {
        GameObject* o = scene.CreateObject(name);
        o->transform()->SetPosition(at);
        // Sits on the same object as the collider, which is how a hit on the ball reaches it.
        o->AddComponent<PressLog>();
        return o->AddComponent<SphereCollider>();
    }

    // Half of 1280 x 720, so the line of sight through it runs straight along +z.
    static constexpr Vector2 kCentre{640, 360};
    Scene scene;
};

}  // namespace

TEST_F(PointerPressTest, APressOverAColliderCallsItsObjectOnceAndOnlyTheNearest) {
    // Made first, so the near ball cannot win by order of creation.
    Ball("far", {0, 0, 20});
    SphereCollider* near = Ball("near", {0, 0, 10});
    EXPECT_EQ(PressWorldAt(scene, kCentre), near);
    EXPECT_EQ(presses, std::vector<std::string>{"near"});
}

TEST_F(PointerPressTest, APressOverEmptyGroundCallsNobody) {
    Ball("aside", {8, 0, 10});
    EXPECT_EQ(PressWorldAt(scene, kCentre), nullptr);
    EXPECT_TRUE(presses.empty());
    // The same collider under the pointer where it lies on the screen.
    const Vector3 at = Camera::MainOf(scene)->WorldToScreenPoint({8, 0, 10});
    EXPECT_NE(PressWorldAt(scene, {at.x, at.y}), nullptr);
    EXPECT_EQ(presses, std::vector<std::string>{"aside"});
}

TEST_F(PointerPressTest, OnlyEnabledComponentsHearAndWithoutAMainCameraNothingIsPressed) {
    SphereCollider* ball = Ball("ball", {0, 0, 10});
    ball->GetComponent<PressLog>()->SetEnabled(false);
    // The collider is still hit and returned; just the disabled listener is left out.
    EXPECT_EQ(PressWorldAt(scene, kCentre), ball);
    EXPECT_TRUE(presses.empty());

    ball->GetComponent<PressLog>()->SetEnabled(true);
    scene.Find("Camera")->tag = "Untagged";
    // The ball is in the way and listening again, so the null comes from the missing main camera.
    EXPECT_EQ(PressWorldAt(scene, kCentre), nullptr);
    EXPECT_TRUE(presses.empty());
}
