/*
 * Checks that an object with Immortal outlives a change of scene while others go with theirs. The
 * registry builds scene 0 or 1 on LoadScene, the driver runs frames, and a counting component
 * shows whether updates go on without a restart.
 */
#include <gtest/gtest.h>

#include "engine/app/HeadlessDriver.h"
#include "engine/app/SceneRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "world/environment/Immortal.h"

namespace {

// Counts the frames in which its object was updated.
class Counter : public engine::Component {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

class ImmortalTest : public ::testing::Test {
protected:
    ImmortalTest() {
        engine::Time::Reset();
        // The builder runs on LoadScene and not here, so counter and mortal are empty until scene
        // 0 is loaded.
        registry.Register(0, [this](engine::Scene& scene) {
            engine::GameObject* holder = scene.CreateObject("Holder");
            // Immortal sits on a child, so the test also covers what happens to the parent above
            // it.
            engine::GameObject* keeper = scene.CreateObject("Keeper", holder->transform());
            keeper->AddComponent<Immortal>();
            counter = keeper->AddComponent<Counter>();
            mortal = scene.CreateObject("Mortal");
        });
        registry.Register(1, [](engine::Scene& scene) { scene.CreateObject("Next"); });
    }
    ~ImmortalTest() override { engine::Time::Reset(); }

    engine::SceneRegistry registry;
    engine::HeadlessDriver driver;
    // These references turn false when their target is destroyed, which is what the tests read.
    engine::Ref<Counter> counter;
    engine::Ref<engine::GameObject> mortal;
};

}  // namespace

TEST_F(ImmortalTest, ItsObjectSurvivesTheNextSceneAndKeepsUpdating) {
    registry.LoadScene(0);
    driver.Frames(3, 0.02f);
    registry.LoadScene(1);
    EXPECT_FALSE(mortal);
    ASSERT_TRUE(counter);
    // The full path is still found, so the holder came along with its child.
    EXPECT_NE(registry.loadedScene()->Find("Holder/Keeper"), nullptr);
    EXPECT_NE(registry.loadedScene()->Find("Next"), nullptr);
    driver.Frames(2, 0.02f);
    // 3 frames before the change and 2 after it make 5.
    EXPECT_EQ(counter->updates, 5);

    registry.Unload();
    EXPECT_FALSE(counter);
}

TEST_F(ImmortalTest, WithoutItTheObjectGoesWithItsScene) {
    // Replaces the fixture's builder for scene 0 with one that adds no Immortal.
    registry.Register(0, [this](engine::Scene& scene) { counter = scene.CreateObject("Plain")->AddComponent<Counter>(); });
    registry.LoadScene(0);
    registry.LoadScene(1);
    EXPECT_FALSE(counter);
}
