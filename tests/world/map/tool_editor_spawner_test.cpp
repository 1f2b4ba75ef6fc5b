/*
 * Checks a spawner that puts copies of a template under a parent object, one a frame while the "1"
 * key is held and one for each press on its collider. The tests set key and button states by hand
 * and count the parent's children.
 */
#include "GameSceneFixture.h"
#include "engine/core/Scene.h"
#include "engine/input/Keys.h"
#include "engine/input/MouseButtons.h"
#include "engine/input/PointerPress.h"
#include "engine/physics/BoxCollider.h"
#include "world/map/ToolEditorSpawner.h"

class ToolEditorSpawnerTest : public GameSceneTest {
protected:
    void SetUp() override {
        Start();
        location = scene->CreateObject("location");
        spawner = scene->CreateObject("spawner")->AddComponent<ToolEditorSpawner>();
        spawner->testObj = engine::Template("testObj", [](engine::Scene& s) { return s.CreateObject("testObj"); });
        spawner->locationParent = location;
        collider = spawner->gameObject()->AddComponent<engine::BoxCollider>();
    }
    // Key and button states are static, so one left down would carry over into the next test.
    void TearDown() override {
        engine::Keys::Reset();
        engine::MouseButtons::Reset();
    }
    // A press of the pointer on the spawner's collider, with the primary button as given.
    void Press(bool primaryDown) {
        // The button has to be down before the message goes out, because the spawner looks at it
        // while handling the press. It is let go afterwards so that later frames see no held
        // button.
        engine::MouseButtons::Set(engine::MouseButtons::kPrimary, primaryDown);
        engine::SendMouseDown(*collider);
        engine::MouseButtons::Set(engine::MouseButtons::kPrimary, false);
    }

    engine::GameObject* location = nullptr;
    ToolEditorSpawner* spawner = nullptr;
    engine::BoxCollider* collider = nullptr;
};

TEST_F(ToolEditorSpawnerTest, HoldingTheKeyMakesOneCopyAFrame) {
    Frame();
    EXPECT_EQ(location->transform()->childCount(), 0u);
    engine::Keys::Set("1", true);
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(location->transform()->childCount(), 3u);
    EXPECT_EQ(location->transform()->GetChild(0)->gameObject()->name, "testObj");
    engine::Keys::Set("1", false);
    Frame();
    EXPECT_EQ(location->transform()->childCount(), 3u);
}

TEST_F(ToolEditorSpawnerTest, EachPressOnItsColliderMakesOneCopy) {
    Frame();
    Press(true);
    EXPECT_EQ(location->transform()->childCount(), 1u);
    Frame();
    Frame();
    EXPECT_EQ(location->transform()->childCount(), 1u);  // a press is not a hold
    Press(true);
    EXPECT_EQ(location->transform()->childCount(), 2u);
    EXPECT_EQ(location->transform()->GetChild(1)->gameObject()->name, "testObj");
}

TEST_F(ToolEditorSpawnerTest, APressWithoutThePrimaryButtonDownMakesNone) {
    Press(false);
    // The frame gives a copy made late the chance to show up in the count.
    Frame();
    EXPECT_EQ(location->transform()->childCount(), 0u);
}
