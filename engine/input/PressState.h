#pragma once

#include "engine/time/Time.h"

namespace engine {

// One key or button: held follows a change at once, while the press and the release show in the
// frame after the change, for that frame alone.
struct PressState {
    bool held = false;
    int downFrame = -1;  // the frame in which the last press shows
    int upFrame = -1;    // the frame in which the last release shows

    void Set(bool down) {
        if (held == down) return;
        held = down;
        (down ? downFrame : upFrame) = Time::frameCount() + 1;
    }
    bool pressedThisFrame() const { return downFrame == Time::frameCount(); }
    bool releasedThisFrame() const { return upFrame == Time::frameCount(); }
};

}  // namespace engine
