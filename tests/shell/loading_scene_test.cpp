/*
 * Follows the hand-over from the loading scene to the game scene, and the progress bar in between.
 * The fixture registers both scenes and loads the first at once. A load requested later by the
 * script stays pending until the driver steps or the test processes it, which lets a test hold the
 * loading scene open by running its frames directly. Time and the random source are process-wide,
 * so the destructor resets the one and reseeds the other.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/app/HeadlessDriver.h"
#include "engine/app/SceneRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Slider.h"
#include "shell/LoadingScene.h"
#include "shell/SceneBuildIndex.h"
#include "shell/VorraLoadingScript.h"

namespace {

class LoadingSceneTest : public ::testing::Test {
protected:
    LoadingSceneTest() {
        engine::Time::Reset();
        scenes.Register(SceneBuildIndex::kLoading, &LoadingScene::Build);
        // The game scene is reduced to one marker object, enough to tell which scene is current.
        scenes.Register(SceneBuildIndex::kGame, [](engine::Scene& scene) { scene.CreateObject("GameSceneMark"); });
        scenes.LoadScene(SceneBuildIndex::kLoading);
    }
    ~LoadingSceneTest() override {
        engine::Random::Seed(1);
        engine::Time::Reset();
    }
    // Gives null once the loading scene has been replaced, since the script's object went with it.
    VorraLoadingScript* Script() const {
        engine::GameObject* object = scenes.loadedScene()->Find("VorraLoadingScript");
        return object ? object->GetComponent<VorraLoadingScript>() : nullptr;
    }

    engine::SceneRegistry scenes;
    engine::HeadlessDriver driver;
};

}  // namespace

TEST_F(LoadingSceneTest, WhenItStartsItLoadsTheGameSceneInItsPlace) {
    VorraLoadingScript* script = Script();
    ASSERT_NE(script, nullptr);
    ASSERT_TRUE(script->bar);
    EXPECT_TRUE(script->isLoading);
    EXPECT_FLOAT_EQ(script->timer, 1.0f);
    // Taken before the step, because the reference turns false when its object is destroyed and so
    // proves that the old scene is gone.
    engine::Ref<engine::GameObject> loadingCanvas(scenes.loadedScene()->Find("canvasLoading"));
    ASSERT_TRUE(loadingCanvas);

    // One step covers both the script's request and the change of scene.
    driver.Step(1.0f / 60.0f);
    EXPECT_EQ(scenes.loadedBuildIndex(), SceneBuildIndex::kGame);
    EXPECT_FALSE(loadingCanvas);
    EXPECT_NE(engine::Scene::Current()->Find("GameSceneMark"), nullptr);
    EXPECT_EQ(engine::Scene::Current()->Find("VorraLoadingScript"), nullptr);
}

TEST_F(LoadingSceneTest, ItShowsNoProgressOfItsOwn) {
    engine::Slider* bar = Script()->bar.get();
    engine::Scene& loading = *scenes.loadedScene();
    for (int i = 0; i < 3; ++i) loading.RunFrame(1.0f / 60.0f);  // frames with the load still pending
    EXPECT_TRUE(scenes.loadPending());
    EXPECT_FLOAT_EQ(bar->value(), 0.0f);
}

TEST_F(LoadingSceneTest, LoaderScenesNudgesTheBarEachFrameUntilTheLoadIsDone) {
    engine::Scene& loading = *scenes.loadedScene();
    // Gets the script's start out of the way, so that the frames below move the bar only through
    // the routine started by hand.
    loading.RunFrame(1.0f / 60.0f);  // the script's own request, made when it starts
    VorraLoadingScript* script = Script();
    engine::Slider* bar = script->bar.get();
    // Just under the 0.94 limit: adding 0.001 gives 0.9405, and the next frame wraps to 0.01
    // without drawing a number. The remaining two draws then give 0.0125 and 0.0126.
    bar->SetValue(0.9395f);
    engine::Random::SetSource(std::make_unique<engine::ScriptedRandomSource>(
        std::initializer_list<double>{0.001, 0.0025, 0.0001}));

    script->StartRoutine(script->LoaderScenes());  // runs at once up to its first wait
    EXPECT_NEAR(bar->value(), 0.9405f, 1e-6f);
    loading.RunFrame(1.0f / 60.0f);
    EXPECT_NEAR(bar->value(), 0.01f, 1e-6f);  // past 0.94: back to the start
    loading.RunFrame(1.0f / 60.0f);
    EXPECT_NEAR(bar->value(), 0.0125f, 1e-6f);
    loading.RunFrame(1.0f / 60.0f);
    EXPECT_NEAR(bar->value(), 0.0126f, 1e-6f);

    // The load had been pending through all these frames; only this call carries it out.
    ASSERT_TRUE(scenes.ProcessPendingLoad());
    EXPECT_EQ(scenes.loadedBuildIndex(), SceneBuildIndex::kGame);
}

TEST(LoadingSceneAlone, WithoutARegistryTheScriptAsksForNothingAndDoesNoHarm) {
    // This test has no fixture, so it resets the shared time itself, before and after.
    engine::Time::Reset();
    engine::Scene scene;
    LoadingScene::Build(scene);
    scene.RunFrame(1.0f / 60.0f);
    EXPECT_NE(scene.Find("VorraLoadingScript"), nullptr);
    engine::Time::Reset();
}
