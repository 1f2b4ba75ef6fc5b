#pragma once

namespace engine {

// One frame of the current scene; without a scene only the time advances.
void RunSceneFrame(float unscaledDeltaTime);

}  // namespace engine
