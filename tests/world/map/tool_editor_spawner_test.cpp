#include "GameSceneFixture.h"
#include "engine/core/Scene.h"
#include "engine/input/Keys.h"
#include "world/map/ToolEditorSpawner.h"

class ToolEditorSpawnerTest : public GameSceneTest {
protected:
    void SetUp() override {
        Start();
        location = scene->CreateObject("location");
        spawner = scene->CreateObject("spawner")->AddComponent<ToolEditorSpawner>();
        spawner->testObj = engine::Template("testObj", [](engine::Scene& s) { return s.CreateObject("testObj"); });
        spawner->locationParent = location;
    }
    void TearDown() override { engine::Keys::Reset(); }

    engine::GameObject* location = nullptr;
    ToolEditorSpawner* spawner = nullptr;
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
