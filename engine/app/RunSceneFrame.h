#pragma once

namespace engine {

// One frame of the current scene; without a scene only the time advances. Then, between frames,
// the scene registry carries out a load asked for during the frame.
void RunSceneFrame(float unscaledDeltaTime);

}  // namespace engine
