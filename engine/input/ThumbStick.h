#pragma once

namespace engine {

// The on-screen thumb-stick's axes, each in [-1, 1]. The window's touch handling or the
// scriptable client sets them; the game reads them each frame.
class ThumbStick {
public:
    static float Horizontal();
    static float Vertical();
    // Each axis is clamped into [-1, 1]; a value that is not a number is refused (false,
    // nothing changed).
    static bool Set(float horizontal, float vertical);
    // Back to the centre.
    static void Reset();
};

}  // namespace engine
