/*
 * Checks the camera's mapping from world to screen and back, and the choice of the main camera.
 * Cameras are made in a scene owned by the fixture, while the screen size is global state that the
 * projection reads at the time of the call. Screen points carry pixels in x and y, counted from
 * the bottom left, and depth along the view direction in z.
 */
#include "engine/core/Scene.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

class CameraTest : public ::testing::Test {
protected:
    CameraTest() { Screen::Reset(); }
    // One test resizes the screen, so the size is put back for whatever test runs next.
    ~CameraTest() override { Screen::Reset(); }

    Camera* MakeCamera(Vector3 position, Vector3 euler) {
        GameObject* o = scene.CreateObject("Camera");
        o->transform()->SetPosition(position);
        o->transform()->SetEulerAngles(euler);
        return o->AddComponent<Camera>();
    }

    Scene scene;
};

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-2f);
    EXPECT_NEAR(actual.y, expected.y, 1e-2f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

}  // namespace

TEST_F(CameraTest, APointStraightAheadLandsInTheScreenCentre) {
    Camera* camera = MakeCamera({10, 5, -3}, {30, 90, 0});
    const Vector3 ahead = camera->transform()->position() + camera->transform()->forward() * 7.0f;
    ExpectNear(camera->WorldToScreenPoint(ahead), {640, 360, 7});

    Screen::SetSize(800, 600);  // the window's size
    ExpectNear(camera->WorldToScreenPoint(ahead), {400, 300, 7});
}

TEST_F(CameraTest, TheFieldOfViewSpansTheScreenHeight) {
    Camera* camera = MakeCamera({0, 0, 0}, {0, 0, 0});
    camera->fieldOfView = 60.0f;
    // Half the visible height at depth 10: tan(30 degrees) * 10 = 5.77. The half width is 16/9 of
    // that for a 1280 by 720 screen. Depth stays 10 at the edges, although those points are
    // further from the camera.
    const float half = std::tan(30.0f * Mathf::Deg2Rad) * 10.0f;
    ExpectNear(camera->WorldToScreenPoint({0, half, 10}), {640, 720, 10});
    ExpectNear(camera->WorldToScreenPoint({-half * 16.0f / 9.0f, -half, 10}), {0, 0, 10});
    // Behind the camera: negative depth.
    EXPECT_LT(camera->WorldToScreenPoint({0, 0, -5}).z, 0.0f);
}

TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    // This camera comes first and has no tag, so being the first one made is not enough to be the
    // main one.
    Camera* other = MakeCamera({}, {});
    Camera* main = MakeCamera({}, {});
    EXPECT_EQ(Camera::main(), nullptr);
    main->gameObject()->tag = "MainCamera";
    EXPECT_EQ(Camera::main(), main);
    main->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    (void)other;
}

TEST_F(CameraTest, TheRayThroughAPixelPassesThroughWhatProjectsOntoIt) {
    Camera* camera = MakeCamera({2, 3, -4}, {15, -30, 0});
    const Ray centre = camera->ScreenPointToRay({640, 360, 0});
    ExpectNear(centre.direction, camera->transform()->forward());
    // Starts on the near plane.
    EXPECT_NEAR(Vector3::Distance(centre.origin, camera->transform()->position()), 0.3f, 1e-4f);

    for (const Vector3 pixel : {Vector3{0, 0, 0}, Vector3{1280, 720, 0}, Vector3{100, 600, 0}}) {
        const Ray ray = camera->ScreenPointToRay(pixel);
        const Vector3 onScreen = camera->WorldToScreenPoint(ray.GetPoint(25.0f));
        EXPECT_NEAR(onScreen.x, pixel.x, 0.05f);
        EXPECT_NEAR(onScreen.y, pixel.y, 0.05f);
        // A point behind the camera can project onto the same pixel, so the sign of the depth has
        // to be checked too.
        EXPECT_GT(onScreen.z, 0.0f);
    }
}
