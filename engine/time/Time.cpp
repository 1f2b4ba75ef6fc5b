/*
 * Keeps one process-wide clock that the frame driver advances and the game reads. BeginFrame sets
 * the frame's times and returns the number of physics steps due; the driver wraps each step in
 * BeginFixedStep and EndFixedStep, which swap deltaTime to the fixed step and back. The state has
 * no lock.
 */
#include "engine/time/Time.h"

#include "engine/services/Log.h"
#include "engine/time/FixedStepAccumulator.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kDefaultFixedStep = 0.02f;

struct TimeState {
    float deltaTime = 0.0f;
    float frameDeltaTime = 0.0f;  // deltaTime outside physics steps
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = kDefaultFixedStep;
    float timeScale = 1.0f;
    // Summed as double because float grows coarse: at 131072 s neighbouring floats lie 1/64 s
    // apart.
    double time = 0.0;
    double unscaledTime = 0.0;
    int frameCount = 0;
    bool inFixedStep = false;
    FixedStepAccumulator accumulator;
};

TimeState& State() {
    static TimeState state;
    return state;
}

}  // namespace

float Time::deltaTime() { return State().deltaTime; }
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return State().fixedDeltaTime; }
float Time::timeScale() { return State().timeScale; }
float Time::time() { return static_cast<float>(State().time); }
double Time::timeAsDouble() { return State().time; }
float Time::unscaledTime() { return static_cast<float>(State().unscaledTime); }
double Time::unscaledTimeAsDouble() { return State().unscaledTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(State().unscaledTime); }
double Time::realtimeSinceStartupAsDouble() { return State().unscaledTime; }
int Time::frameCount() { return State().frameCount; }
bool Time::inFixedTimeStep() { return State().inFixedStep; }

void Time::SetFixedDeltaTime(float seconds) {
    // The negated isfinite test also catches NaN, which would pass the comparison.
    if (!std::isfinite(seconds) || seconds <= 0.0f) {
        Log::Warn("Time: fixed step {} refused", seconds);
        return;
    }
    State().fixedDeltaTime = seconds;
}

void Time::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0.0f) {
        Log::Warn("Time: time scale {} refused", scale);
        return;
    }
    State().timeScale = scale;
}

int Time::BeginFrame(float unscaledDeltaTime) {
    TimeState& s = State();
    // A bad frame time counts as zero, so it cannot spoil the running sums, yet the frame is still
    // counted.
    if (!std::isfinite(unscaledDeltaTime) || unscaledDeltaTime < 0.0f) unscaledDeltaTime = 0.0f;
    s.frameCount += 1;
    s.unscaledDeltaTime = unscaledDeltaTime;
    s.unscaledTime += unscaledDeltaTime;
    s.frameDeltaTime = unscaledDeltaTime * s.timeScale;
    s.deltaTime = s.frameDeltaTime;
    s.time += s.frameDeltaTime;
    // At scale 0.5 a 0.05 s frame adds 0.025 s: one step of 0.02 s, with about 0.005 s carried
    // over. At scale 0 no step is due.
    return s.accumulator.Add(s.frameDeltaTime, s.fixedDeltaTime);
}

void Time::BeginFixedStep() {
    TimeState& s = State();
    s.inFixedStep = true;
    // Only the delta changes; time() keeps the frame's value during all its steps.
    s.deltaTime = s.fixedDeltaTime;
}

void Time::EndFixedStep() {
    TimeState& s = State();
    s.inFixedStep = false;
    s.deltaTime = s.frameDeltaTime;
}

// Also restores the default scale and fixed step and drops the carried remainder.
void Time::Reset() { State() = TimeState{}; }

}  // namespace engine
