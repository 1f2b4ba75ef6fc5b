#pragma once

#include <cstdint>

namespace engine {

// Frame time as the game reads it. The frame driver supplies the unscaled frame time; the game
// time runs at `timeScale()` times that. Inside a physics step `deltaTime()` reads the fixed
// step, so code shared between Update and FixedUpdate advances by the right amount.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float timeScale();
    // Negative or non-finite scales are refused (the scale is left as it was).
    static void SetTimeScale(float scale);
    // Game time since start-up (scaled).
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    // Real time since start-up as the driver reports it (sum of unscaled frame times).
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    // Frames begun so far (1 during the first frame).
    static int frameCount();
    static bool inFixedTimeStep();

    // Driven by the frame: starts frame `frameCount()+1` lasting `unscaledDeltaTime` seconds and
    // returns how many physics steps it owes (the accumulator keeps the remainder).
    static int BeginFrame(float unscaledDeltaTime);
    static void BeginFixedStep();
    static void EndFixedStep();

    // Back to start-up values (tests, a fresh run in the same process).
    static void Reset();
};

}  // namespace engine
