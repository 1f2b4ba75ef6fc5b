/*
 * Checks how a SceneRegistry builds scenes from builders registered under an index and swaps them.
 * A load asked for between frames takes effect within the call; one asked for inside a frame, or
 * asynchronously, waits for the driver to carry it out. Components write to one global event list,
 * so a test can compare the exact order of starts, updates and teardown across a swap. The later
 * tests follow an object marked with DontDestroyOnLoad from scene to scene, through failed builds
 * and the final unload.
 */
#include "engine/app/HeadlessDriver.h"
#include "engine/app/SceneRegistry.h"
#include "engine/core/DontDestroyOnLoad.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/time/Time.h"
#include "engine/time/WaitForSeconds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

using engine::HeadlessDriver;
using engine::Scene;
using engine::SceneRegistry;

namespace {

// Lives outside any scene, so entries written during teardown can still be read; tests clear it to
// look at one phase alone.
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
        // Clears the pointer without checking whose it is. If a new manager woke before the old
        // one was destroyed, this would erase the new one, so the pointer reveals the order of a
        // swap.
        instance = nullptr;
    }
};

// Asks for a scene when it starts; with `direct` it asks for an immediate load instead.
class Loader : public engine::Component {
public:
    int target = 1;
    bool direct = false;
    // Stays null in direct mode, and until Start has run.
    std::shared_ptr<const engine::AsyncOperation> operation;
    void Start() override {
        if (direct)
            SceneRegistry::Current()->LoadScene(target);
        else
            operation = SceneRegistry::Current()->LoadSceneAsync(target);
        // Logged after the request returns. Were the scene torn down inside the call, its
        // \"destroyed\" entry would come before this one.
        events.push_back("load asked");
    }
};

SceneRegistry::Builder SceneWithManager(std::string label) {
    // The label is captured by value because the builder runs later, when the parameter no longer
    // exists.
    return [label](Scene& scene) {
        auto* manager = scene.CreateObject(label)->AddComponent<Manager>();
        // Set after the component is added but before the first frame, in time for Start to log
        // it.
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
        // Captures the fixture, so each build of scene 0 points `loader` at the new component.
        registry.Register(0, [this, target, direct](Scene& scene) {
            loader = scene.CreateObject("loading")->AddComponent<Loader>();
            loader->target = target;
            loader->direct = direct;
            // Created after the loader, so its Start comes second and \"load asked\" heads the
            // event list.
            scene.CreateObject("bar")->AddComponent<Manager>()->label = "loading";
        });
        return loader;
    }

    // Becomes the current registry on construction, which is how the Loader component finds it
    // without being handed a reference.
    SceneRegistry registry;
    HeadlessDriver driver;
    // Null until scene 0 is built, and valid only while that scene stays loaded.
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
    // One frame is enough for both entries: a component gets its Start and first Update in the
    // same frame.
    driver.Step(0.02f);
    EXPECT_EQ(events, (std::vector<std::string>{"game start", "game update"}));
}

TEST_F(SceneRegistryTest, AnAsyncLoadReplacesTheSceneBetweenFramesNeverInsideOne) {
    RegisterLoading(1);
    ASSERT_TRUE(registry.LoadScene(0));
    Scene* loading = registry.loadedScene();
    // A Ref turns false once its object is destroyed, so it can be tested after the swap, when a
    // raw pointer would dangle.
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
    // The game scene was built after the previous frame ended, so its manager starts only now.
    driver.Step(0.02f);
    EXPECT_EQ(events, (std::vector<std::string>{"game start", "game update"}));
}

TEST_F(SceneRegistryTest, TheOperationIsDoneOnceTheLoadIsCarriedOut) {
    RegisterLoading(1);
    registry.LoadScene(0);
    Scene& loading = *registry.loadedScene();
    loading.RunFrame(0.02f);  // the frame alone: nothing drives the load yet
    ASSERT_TRUE(loader->operation);
    // Keeps its own share of the operation: the loader dies with its scene once the load is
    // carried out, and can't be read through after that.
    auto operation = loader->operation;
    EXPECT_FALSE(operation->isDone());
    EXPECT_FLOAT_EQ(operation->progress(), 0.0f);
    EXPECT_TRUE(registry.loadPending());

    EXPECT_TRUE(registry.ProcessPendingLoad());
    EXPECT_TRUE(operation->isDone());
    EXPECT_FLOAT_EQ(operation->progress(), 1.0f);
    EXPECT_EQ(operation->error(), "");
    EXPECT_FALSE(registry.loadPending());
    // The request was used up by the first call, so there is nothing left to process.
    EXPECT_FALSE(registry.ProcessPendingLoad());
}

TEST_F(SceneRegistryTest, AnUnknownIndexIsRefusedAndTheSceneStays) {
    // No builder is registered under 7, so the request can be made but not fulfilled.
    RegisterLoading(7);
    registry.LoadScene(0);
    Scene* loading = registry.loadedScene();
    driver.Step(0.02f);
    ASSERT_TRUE(loader->operation);
    // Done does not mean loaded: a refused request also completes, and the error text tells the
    // two apart.
    EXPECT_TRUE(loader->operation->isDone());
    EXPECT_NE(loader->operation->error().find("7"), std::string::npos);
    EXPECT_EQ(registry.loadedScene(), loading);
    EXPECT_EQ(registry.loadedBuildIndex(), 0);

    EXPECT_FALSE(registry.LoadScene(-1));
    // A negative index is refused, as is an empty builder below; -1 is also the value reported
    // when no scene has been built successfully.
    EXPECT_FALSE(registry.Register(-1, SceneWithManager("x")));
    EXPECT_FALSE(registry.Register(2, {}));
    EXPECT_EQ(registry.loadedScene(), loading);
}

TEST_F(SceneRegistryTest, ADirectLoadAskedDuringAFrameWaitsForTheFrameToEnd) {
    RegisterLoading(1, /*direct=*/true);
    registry.LoadScene(0);
    // The request comes from Start, inside the frame, so the events match those of the
    // asynchronous case.
    driver.Step(0.02f);
    EXPECT_EQ(events, (std::vector<std::string>{"load asked", "loading start", "loading update", "loading destroyed"}));
    EXPECT_EQ(registry.loadedBuildIndex(), 1);
}

TEST_F(SceneRegistryTest, ABuilderThatThrowsLeavesAnEmptySceneAndFramesGoOn) {
    registry.Register(2, [](Scene& scene) {
        scene.CreateObject("half")->AddComponent<Manager>()->label = "half";
        // Thrown after an object has been created, so there is partial content to tear down.
        throw std::runtime_error("content missing");
    });
    RegisterLoading(2);
    registry.LoadScene(0);
    driver.Step(0.02f);
    ASSERT_NE(registry.loadedScene(), nullptr);
    // After a failed build there is a current scene but no index for it, so a non-null scene alone
    // does not prove success.
    EXPECT_EQ(registry.loadedBuildIndex(), -1);
    EXPECT_EQ(registry.loadedScene()->roots().size(), 0u);
    EXPECT_EQ(Manager::instance, nullptr);  // the half-built one was torn down
    EXPECT_NE(std::find(events.begin(), events.end(), "half destroyed"), events.end());
    driver.Step(0.02f);
    // Both steps counted: the exception did not escape the first one.
    EXPECT_EQ(engine::Time::frameCount(), 2);
}

TEST_F(SceneRegistryTest, ALaterRequestOvertakesAnEarlierOne) {
    registry.Register(2, SceneWithManager("other"));
    registry.LoadScene(1);
    auto first = registry.LoadSceneAsync(2);
    auto second = registry.LoadSceneAsync(1);
    // The overtaken request completes at once, with an error, without waiting for a frame.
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
        // Takes over as the current registry, and its destruction gives that place back to the
        // outer one.
        SceneRegistry inner;
        EXPECT_EQ(SceneRegistry::Current(), &inner);
        inner.Register(1, SceneWithManager("inner"));
        inner.LoadScene(1);
        EXPECT_NE(Manager::instance, nullptr);
    }
    EXPECT_EQ(Manager::instance, nullptr);
    // The outer registry has loaded nothing, so no scene is left to be current.
    EXPECT_EQ(Scene::Current(), nullptr);
    EXPECT_EQ(SceneRegistry::Current(), &registry);
}

namespace {

// Lives across loads: counts its frames and its routine's ticks, and logs its lifecycle.
class Keeper : public engine::Component {
public:
    int updates = 0;
    int ticks = 0;
    int value = 0;
    void Awake() override {
        events.push_back("keeper awake");
        // Marks the object that holds this component. In the scene below that is a child, so the
        // mark has to take effect through its root.
        engine::DontDestroyOnLoad(gameObject());
        StartRoutine(Tick());
    }
    void Start() override { events.push_back("keeper start"); }
    void Update() override { ++updates; }
    void OnDisable() override { events.push_back("keeper disabled"); }
    void OnDestroy() override { events.push_back("keeper destroyed"); }

private:
    engine::Routine Tick() {
        for (;;) {
            // At frames of 0.02 s this resumes about every fifth frame.
            co_await engine::WaitForSeconds(0.1f);
            ++ticks;
        }
    }
};

class SurvivingObjectTest : public SceneRegistryTest {
protected:
    SurvivingObjectTest() {
        registry.Register(2, [this](Scene& scene) {
            // Scene 2 holds a marked tree, with the Keeper on a child, beside an unmarked root, so
            // one load shows both outcomes.
            engine::GameObject* root = scene.CreateObject("music");
            root->tag = "Keep";
            engine::GameObject* child = scene.CreateObject("player", root->transform());
            keeper = child->AddComponent<Keeper>();
            scene.CreateObject("menu")->AddComponent<Manager>()->label = "menu";
        });
    }
    // Turns false if the component is destroyed, so tests can check it after a load before reading
    // through it.
    engine::Ref<Keeper> keeper;
};

}  // namespace

TEST_F(SurvivingObjectTest, AMarkedObjectGoesOnIntoTheNextSceneWithItsState) {
    ASSERT_TRUE(registry.LoadScene(2));
    driver.Frames(10, 0.02f);
    keeper->value = 42;
    // Taken before the load, to show afterwards that the parent is the same object and not a copy.
    engine::GameObject* root = keeper->transform()->parent()->gameObject();
    const int updatesBefore = keeper->updates;
    const int ticksBefore = keeper->ticks;
    // Drops the entries of the first ten frames, leaving just what the load itself causes.
    events.clear();

    ASSERT_TRUE(registry.LoadScene(1));
    ASSERT_TRUE(keeper);  // marking the child kept its root, and the child with it
    EXPECT_EQ(keeper->value, 42);
    EXPECT_EQ(keeper->transform()->parent()->gameObject(), root);
    EXPECT_EQ(root->scene(), registry.loadedScene());
    EXPECT_EQ(registry.loadedScene()->FindGameObjectsWithTag("Keep"), (std::vector<engine::GameObject*>{root}));
    EXPECT_EQ(registry.loadedScene()->Find("music/player"), keeper->gameObject());
    EXPECT_EQ(registry.loadedScene()->Find("menu"), nullptr);
    ASSERT_EQ(registry.loadedScene()->roots().size(), 2u);
    EXPECT_EQ(registry.loadedScene()->roots()[0], root->transform());  // ahead of the new scene's own
    // The rest of the old scene was torn down; the survivor heard nothing of it.
    EXPECT_EQ(events, (std::vector<std::string>{"menu destroyed"}));

    events.clear();
    driver.Frames(10, 0.02f);
    EXPECT_EQ(keeper->updates, updatesBefore + 10);
    // Ten frames of 0.02 s are 0.2 s, which is two waits of 0.1 s.
    EXPECT_EQ(keeper->ticks, ticksBefore + 2);  // its routine waits on as before
    EXPECT_EQ(events, (std::vector<std::string>{"game start", "game update", "game update", "game update",
                                                "game update", "game update", "game update", "game update",
                                                "game update", "game update", "game update"}));
}

TEST_F(SurvivingObjectTest, ItSurvivesLoadAfterLoadAndGoesWithTheFinalUnload) {
    registry.Register(3, SceneWithManager("other"));
    registry.LoadScene(2);
    driver.Step(0.02f);
    registry.LoadScene(1);
    driver.Step(0.02f);
    registry.LoadSceneAsync(3);
    driver.Step(0.02f);
    ASSERT_EQ(registry.loadedBuildIndex(), 3);
    ASSERT_TRUE(keeper);
    // One update per step. The third ran in scene 1, because the load of scene 3 followed that
    // frame.
    EXPECT_EQ(keeper->updates, 3);
    EXPECT_EQ(std::count(events.begin(), events.end(), "keeper awake"), 1);
    // Moving to another scene repeats neither Awake nor Start.
    EXPECT_EQ(std::count(events.begin(), events.end(), "keeper start"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "keeper destroyed"), 0);

    events.clear();
    // The mark protects against loads, not against this: survivors are destroyed too.
    registry.Unload();
    EXPECT_FALSE(keeper);
    // Older than the scene it ended in, it goes first.
    EXPECT_EQ(events, (std::vector<std::string>{"keeper disabled", "keeper destroyed", "other destroyed"}));
}

TEST_F(SurvivingObjectTest, AFailedBuildKeepsTheSurvivorButNotWhatWasHalfBuilt) {
    registry.Register(4, [](Scene& scene) {
        engine::GameObject* half = scene.CreateObject("half");
        half->AddComponent<Manager>()->label = "half";
        // Marked before the throw, yet this object must not survive; a mark made during a failed
        // build does not count.
        engine::DontDestroyOnLoad(half);
        throw std::runtime_error("content missing");
    });
    registry.LoadScene(2);
    driver.Step(0.02f);
    registry.LoadScene(4);
    EXPECT_EQ(registry.loadedBuildIndex(), -1);
    ASSERT_TRUE(keeper);
    ASSERT_EQ(registry.loadedScene()->roots().size(), 1u);
    EXPECT_EQ(registry.loadedScene()->roots()[0]->gameObject()->name, "music");
    EXPECT_NE(std::find(events.begin(), events.end(), "half destroyed"), events.end());
    driver.Step(0.02f);
    // One update in scene 2 and one in the scene left by the failed build, so the survivor keeps
    // running there.
    EXPECT_EQ(keeper->updates, 2);
}

TEST_F(SurvivingObjectTest, AnUnmarkedSceneIsReplacedWhole) {
    registry.LoadScene(1);
    engine::Ref<engine::GameObject> game(registry.loadedScene()->Find("game"));
    registry.LoadScene(2);
    EXPECT_FALSE(game);
    // Both roots come from scene 2 itself, in creation order; nothing was carried over from scene
    // 1.
    ASSERT_EQ(registry.loadedScene()->roots().size(), 2u);
    EXPECT_EQ(registry.loadedScene()->roots()[0]->gameObject()->name, "music");
    EXPECT_EQ(registry.loadedScene()->roots()[1]->gameObject()->name, "menu");
}
