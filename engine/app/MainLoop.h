#pragma once

#include "engine/app/FrameClock.h"

#include <functional>

namespace engine {

// Runs the current scene's frames at a target rate, sleeping between them. Each frame gets the
// real time since the previous one (at most `maximumDeltaTime`, so a stall such as a suspended
// process does not pour a burst of physics steps into one frame).
class MainLoop {
public:
    static constexpr float kDefaultMaximumDeltaTime = 1.0f / 3.0f;

    explicit MainLoop(FrameClock& clock, int targetFrameRate = 60);

    // <= 0: as fast as the machine allows.
    void SetTargetFrameRate(int fps);
    int targetFrameRate() const { return targetFrameRate_; }
    void SetMaximumDeltaTime(float seconds);
    float maximumDeltaTime() const { return maximumDeltaTime_; }

    // Waits for the next frame's moment, then runs one frame of the current scene.
    void RunFrame();
    // Runs frames until the application's quit request (or `keepRunning` says no); returns the
    // number of frames run.
    long Run(const std::function<bool()>& keepRunning = {});

private:
    FrameClock& clock_;
    int targetFrameRate_;
    float maximumDeltaTime_ = kDefaultMaximumDeltaTime;
    bool started_ = false;
    double lastFrame_ = 0.0;
    double nextFrame_ = 0.0;
};

}  // namespace engine
