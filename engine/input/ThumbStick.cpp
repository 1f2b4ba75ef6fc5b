/*
 * Holds one process-wide pair of axes, zero until Set writes them and zero again after Reset.
 */
#include "engine/input/ThumbStick.h"

#include "engine/services/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
struct Axes {
    float horizontal = 0.0f;
    float vertical = 0.0f;
};
Axes& Current() {
    static Axes axes;
    return axes;
}
}  // namespace

float ThumbStick::Horizontal() { return Current().horizontal; }
float ThumbStick::Vertical() { return Current().vertical; }

bool ThumbStick::Set(float horizontal, float vertical) {
    // This must come before the clamp, which lets NaN through because its comparisons are false.
    // Infinities pass here and end at -1 or 1.
    if (std::isnan(horizontal) || std::isnan(vertical)) {
        Log::Warn("ThumbStick: axes {} {} refused", horizontal, vertical);
        return false;
    }
    Current() = {std::clamp(horizontal, -1.0f, 1.0f), std::clamp(vertical, -1.0f, 1.0f)};
    return true;
}

void ThumbStick::Reset() { Current() = {}; }

}  // namespace engine
