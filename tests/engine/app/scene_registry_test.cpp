#include "engine/app/HeadlessDriver.h"
#include "engine/app/SceneRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

using engine::HeadlessDriver;
using engine::Scene;
using engine::SceneRegistry;

namespace {

std::vector<std::string> events;

// A manager in the habit of the game's: registers itself, and forgets its instance when destroyed.
class Manager : public engine::Component {
public:
    static inline Manager* instance = nullptr;
    std::string label;
    void Awake() override { instance = this; }
    void Start() override { events.push_back(label + " start"); }
    void Update() override { events.push_back(label + " update"); }
    void OnDestroy() override {
        events.push_back(label + " destroyed");
        instance = nullptr;
    }
};

// Asks for a scene when it starts; with `direct` it asks for an immediate load instead.
class Loader : public engine::Component {
public:
    int target = 1;
    bool direct = false;
    std::shared_ptr<const engine::AsyncOperation> operation;
    void Start() override {
        if (direct)
            SceneRegistry::Current()->LoadScene(target);
        else
            operation = SceneRegistry::Current()->LoadSceneAsync(target);
        events.push_back("load asked");
    }
};

SceneRegistry::Builder SceneWithManager(std::string label) {
    return [label](Scene& scene) {
        auto* manager = scene.CreateObject(label)->AddComponent<Manager>();
        manager->label = label;
    };
}

class SceneRegistryTest : public ::testing::Test {
protected:
    SceneRegistryTest() {
        engine::Time::Reset();
        events.clear();
        registry.Register(1, SceneWithManager("game"));
    }
    ~SceneRegistryTest() override { engine::Time::Reset(); }

    // Registers scene 0: a loader asking for `target`.
    Loader*& RegisterLoading(int target, bool direct = false) {
        registry.Register(0, [this, target, direct](Scene& scene) {
            loader = scene.CreateObject("loading")->AddComponent<Loader>();
            loader->target = target;
            loader->direct = direct;
            scene.CreateObject("bar")->AddComponent<Manager>()->label = "loading";
        });
        return loader;
    }

    SceneRegistry registry;
    HeadlessDriver driver;
    Loader* loader = nullptr;
};

}  // namespace

TEST_F(SceneRegistryTest, LoadSceneBuildsTheSceneAndMakesItCurrent) {
    EXPECT_EQ(SceneRegistry::Current(), &registry);
    EXPECT_EQ(registry.loadedScene(), nullptr);
    EXPECT_EQ(registry.loadedBuildIndex(), -1);
    ASSERT_TRUE(registry.LoadScene(1));
    ASSERT_NE(registry.loadedScene(), nullptr);
    EXPECT_EQ(Scene::Current(), registry.loadedScene());
    EXPECT_EQ(registry.loadedBuildIndex(), 1);
    EXPECT_NE(registry.loadedScene()->Find("game"), nullptr);
    driver.Step(0.02f);
    EXPECT_EQ(events, (std::vector<std::string>{"game start", "game update"}));
}

TEST_F(SceneRegistryTest, AnAsyncLoadReplacesTheSceneBetweenFramesNeverInsideOne) {
    RegisterLoading(1);
    ASSERT_TRUE(registry.LoadScene(0));
    Scene* loading = registry.loadedScene();
    engine::Ref<engine::GameObject> loadingObject(loading->Find("loading"));

    driver.Step(0.02f);
    // The frame that asked ran to its end in the loading scene; the game scene came after it.
    EXPECT_EQ(events, (std::vector<std::string>{"load asked", "loading start", "loading update", "loading destroyed"}));
    EXPECT_FALSE(loadingObject);
    EXPECT_EQ(registry.loadedBuildIndex(), 1);
    EXPECT_EQ(Scene::Current(), registry.loadedScene());
    ASSERT_NE(Manager::instance, nullptr);
    EXPECT_EQ(Manager::instance->label, "game");  // the old manager's teardown came first

    events.clear();
    driver.Step(0.02f);
    EXPECT_EQ(events, (std::vector<std::string>{"game start", "game update"}));
}

TEST_F(SceneRegistryTest, TheOperationIsDoneOnceTheLoadIsCarriedOut) {
    RegisterLoading(1);
    registry.LoadScene(0);
    Scene& loading = *registry.loadedScene();
    loading.RunFrame(0.02f);  // the frame alone: nothing drives the load yet
    ASSERT_TRUE(loader->operation);
    auto operation = loader->operation;
    EXPECT_FALSE(operation->isDone());
    EXPECT_FLOAT_EQ(operation->progress(), 0.0f);
    EXPECT_TRUE(registry.loadPending());

    EXPECT_TRUE(registry.ProcessPendingLoad());
    EXPECT_TRUE(operation->isDone());
    EXPECT_FLOAT_EQ(operation->progress(), 1.0f);
    EXPECT_EQ(operation->error(), "");
    EXPECT_FALSE(registry.loadPending());
    EXPECT_FALSE(registry.ProcessPendingLoad());
}

TEST_F(SceneRegistryTest, AnUnknownIndexIsRefusedAndTheSceneStays) {
    RegisterLoading(7);
    registry.LoadScene(0);
    Scene* loading = registry.loadedScene();
    driver.Step(0.02f);
    ASSERT_TRUE(loader->operation);
    EXPECT_TRUE(loader->operation->isDone());
    EXPECT_NE(loader->operation->error().find("7"), std::string::npos);
    EXPECT_EQ(registry.loadedScene(), loading);
    EXPECT_EQ(registry.loadedBuildIndex(), 0);

    EXPECT_FALSE(registry.LoadScene(-1));
    EXPECT_FALSE(registry.Register(-1, SceneWithManager("x")));
    EXPECT_FALSE(registry.Register(2, {}));
    EXPECT_EQ(registry.loadedScene(), loading);
}

TEST_F(SceneRegistryTest, ADirectLoadAskedDuringAFrameWaitsForTheFrameToEnd) {
    RegisterLoading(1, /*direct=*/true);
    registry.LoadScene(0);
    driver.Step(0.02f);
    EXPECT_EQ(events, (std::vector<std::string>{"load asked", "loading start", "loading update", "loading destroyed"}));
    EXPECT_EQ(registry.loadedBuildIndex(), 1);
}

TEST_F(SceneRegistryTest, ABuilderThatThrowsLeavesAnEmptySceneAndFramesGoOn) {
    registry.Register(2, [](Scene& scene) {
        scene.CreateObject("half")->AddComponent<Manager>()->label = "half";
        throw std::runtime_error("content missing");
    });
    RegisterLoading(2);
    registry.LoadScene(0);
    driver.Step(0.02f);
    ASSERT_NE(registry.loadedScene(), nullptr);
    EXPECT_EQ(registry.loadedBuildIndex(), -1);
    EXPECT_EQ(registry.loadedScene()->roots().size(), 0u);
    EXPECT_EQ(Manager::instance, nullptr);  // the half-built one was torn down
    EXPECT_NE(std::find(events.begin(), events.end(), "half destroyed"), events.end());
    driver.Step(0.02f);
    EXPECT_EQ(engine::Time::frameCount(), 2);
}

TEST_F(SceneRegistryTest, ALaterRequestOvertakesAnEarlierOne) {
    registry.Register(2, SceneWithManager("other"));
    registry.LoadScene(1);
    auto first = registry.LoadSceneAsync(2);
    auto second = registry.LoadSceneAsync(1);
    EXPECT_TRUE(first->isDone());
    EXPECT_FALSE(first->error().empty());
    driver.Step(0.02f);
    EXPECT_TRUE(second->isDone());
    EXPECT_EQ(second->error(), "");
    EXPECT_EQ(registry.loadedBuildIndex(), 1);
    EXPECT_EQ(registry.loadedScene()->Find("other"), nullptr);
}

TEST_F(SceneRegistryTest, TheRegistryTearsItsSceneDownAndHandsBackTheCurrentOne) {
    {
        SceneRegistry inner;
        EXPECT_EQ(SceneRegistry::Current(), &inner);
        inner.Register(1, SceneWithManager("inner"));
        inner.LoadScene(1);
        EXPECT_NE(Manager::instance, nullptr);
    }
    EXPECT_EQ(Manager::instance, nullptr);
    EXPECT_EQ(Scene::Current(), nullptr);
    EXPECT_EQ(SceneRegistry::Current(), &registry);
}
