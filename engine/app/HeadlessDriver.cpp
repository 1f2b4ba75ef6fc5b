/*
 * Turns a span of seconds into a number of whole frames and runs them back to back through
 * RunSceneFrame.
 */
#include "engine/app/HeadlessDriver.h"

#include "engine/app/RunSceneFrame.h"
#include "engine/services/Log.h"

#include <cmath>

namespace engine {

void HeadlessDriver::Step(float dt) { RunSceneFrame(dt); }

int HeadlessDriver::FramesFor(float seconds, float dt) {
    if (!(dt > 0.0f) || !std::isfinite(seconds) || seconds <= 0.0f) return 0;
    // 0.02f is just under 0.02, so 1 s divides to about 50.000001; without the 1e-4 taken off,
    // ceil would give 51.
    return static_cast<int>(std::ceil(static_cast<double>(seconds) / dt - 1e-4));
}

int HeadlessDriver::RunFor(float seconds, float dt) {
    if (!(dt > 0.0f)) {
        Log::Warn("HeadlessDriver: frame time {} refused", dt);
        return 0;
    }
    const int frames = FramesFor(seconds, dt);
    Frames(frames, dt);
    return frames;
}

void HeadlessDriver::Frames(int count, float dt) {
    for (int i = 0; i < count; ++i) Step(dt);
}

}  // namespace engine
