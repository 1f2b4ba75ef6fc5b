#pragma once

namespace engine {

// Steps the current scene by hand with given frame times: deterministic, no clock, no sleep.
class HeadlessDriver {
public:
    // One frame of `dt` real seconds.
    void Step(float dt);
    // Whole frames of `dt` covering `seconds` (a last partial frame counts as a frame, float
    // noise aside: 1 s at 0.02 s is 50 frames). Returns the frames run.
    int RunFor(float seconds, float dt);
    void Frames(int count, float dt);
    static int FramesFor(float seconds, float dt);
};

}  // namespace engine
