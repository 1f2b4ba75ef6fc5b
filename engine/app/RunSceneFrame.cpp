#include "engine/app/RunSceneFrame.h"

#include "engine/core/Scene.h"
#include "engine/time/Time.h"

namespace engine {

void RunSceneFrame(float unscaledDeltaTime) {
    if (Scene* scene = Scene::Current())
        scene->RunFrame(unscaledDeltaTime);
    else
        Time::BeginFrame(unscaledDeltaTime);
}

}  // namespace engine
