/*
 * Paces frames against the clock and passes the time measured for each to RunSceneFrame.
 * lastFrame_ gives the elapsed time, nextFrame_ the moment to sleep until, and Run repeats this
 * until told to stop.
 */
#include "engine/app/MainLoop.h"

#include "engine/app/RunSceneFrame.h"
#include "engine/services/Application.h"

#include <algorithm>
#include <cmath>

namespace engine {

MainLoop::MainLoop(FrameClock& clock, int targetFrameRate) : clock_(clock), targetFrameRate_(targetFrameRate) {}

void MainLoop::SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

void MainLoop::SetMaximumDeltaTime(float seconds) {
    if (std::isfinite(seconds) && seconds > 0.0f) maximumDeltaTime_ = seconds;
}

void MainLoop::RunFrame() {
    const double period = targetFrameRate_ > 0 ? 1.0 / targetFrameRate_ : 0.0;
    double dt;
    // There is no earlier frame to measure from, so the first one gets a nominal period: 1/60 s at
    // 60 fps, 0 when the rate is unlimited.
    if (!started_) {
        started_ = true;
        lastFrame_ = clock_.Now();
        nextFrame_ = lastFrame_ + period;
        dt = period;
    } else {
        if (period > 0.0 && clock_.Now() < nextFrame_) clock_.SleepUntil(nextFrame_);
        // Read again after the sleep, so that oversleeping counts in dt.
        const double now = clock_.Now();
        dt = now - lastFrame_;
        lastFrame_ = now;
        // A late frame sets the pace anew rather than running a catch-up burst.
        nextFrame_ = std::max(nextFrame_ + period, now);
    }
    RunSceneFrame(static_cast<float>(std::clamp(dt, 0.0, static_cast<double>(maximumDeltaTime_))));
}

long MainLoop::Run(const std::function<bool()>& keepRunning) {
    long frames = 0;
    while (!Application::QuitRequested() && (!keepRunning || keepRunning())) {
        RunFrame();
        ++frames;
    }
    return frames;
}

}  // namespace engine
