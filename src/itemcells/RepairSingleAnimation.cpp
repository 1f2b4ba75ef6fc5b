/*
 * Steps a quick-use cell's overlay through its sprites, counting calls and not time, so the
 * blinking speed depends on how often the caller runs it.
 */
#include "itemcells/RepairSingleAnimation.h"

namespace {

constexpr int kCallsPerSprite = 3;

}  // namespace

void RepairSingleAnimation::ActiveAnimation() {
    if (++delay < kCallsPerSprite) return;
    delay = 0;
    if (windowFrames.empty()) return;
    // With four sprites, 3 wraps to 0; an index outside the list also restarts at 0.
    frame = frame + 1 >= static_cast<int>(windowFrames.size()) || frame < 0 ? 0 : frame + 1;
    if (engine::Image* image = window.get()) image->sprite = windowFrames[static_cast<size_t>(frame)];
}

void RepairSingleAnimation::DeactiveAnimation() {
    frame = 0;
    if (engine::Image* image = window.get(); image && !windowFrames.empty()) image->sprite = windowFrames.front();
}
