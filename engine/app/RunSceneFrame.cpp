#include "engine/app/RunSceneFrame.h"

#include "engine/app/SceneRegistry.h"
#include "engine/core/Scene.h"
#include "engine/time/Time.h"

namespace engine {

void RunSceneFrame(float unscaledDeltaTime) {
    if (Scene* scene = Scene::Current()) {
        struct Running {
            Running() { ++SceneRegistry::FramesRunning(); }
            ~Running() { --SceneRegistry::FramesRunning(); }
        } running;
        scene->RunFrame(unscaledDeltaTime);
    } else {
        Time::BeginFrame(unscaledDeltaTime);
    }
    // Between frames: a scene asked for during this one replaces the loaded scene now.
    if (SceneRegistry* registry = SceneRegistry::Current()) registry->ProcessPendingLoad();
}

}  // namespace engine
