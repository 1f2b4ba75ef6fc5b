/*
 * Asks the current scene registry for the game scene, from Start or from a routine that also moves
 * a bar while it waits. The bar's movement is random and says nothing about real progress.
 */
#include "shell/VorraLoadingScript.h"

#include <memory>

#include "engine/app/SceneRegistry.h"
#include "engine/math/Random.h"
#include "engine/services/Log.h"
#include "engine/time/WaitForNextFrame.h"
#include "shell/SceneBuildIndex.h"

namespace {
std::shared_ptr<const engine::AsyncOperation> LoadGameScene() {
    engine::SceneRegistry* registry = engine::SceneRegistry::Current();
    if (!registry) {
        engine::Log::Error("loading scene: no scene registry to load the game scene from");
        return nullptr;
    }
    return registry->LoadSceneAsync(SceneBuildIndex::kGame);
}
}  // namespace

void VorraLoadingScript::Start() { LoadGameScene(); }

engine::Routine VorraLoadingScript::LoaderScenes() {
    std::shared_ptr<const engine::AsyncOperation> operation = LoadGameScene();
    // Without a registry the operation is null and the routine ends at once.
    while (operation && !operation->isDone()) {
        if (engine::Slider* slider = bar.get()) {
            // From 0.01, steps of at most 0.0025 need about 372 frames or more to pass 0.94.
            if (slider->value() > 0.94f)
                slider->SetValue(0.01f);
            else
                slider->SetValue(slider->value() + engine::Random::Range(0.0001f, 0.0025f));
        }
        co_await engine::WaitForNextFrame();
    }
}
