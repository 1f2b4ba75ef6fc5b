#pragma once

namespace engine {

// The main loop's source of real time and its way to wait. The steady clock in play; tests
// give one that only moves when told.
class FrameClock {
public:
    virtual ~FrameClock() = default;
    // Seconds on a monotonic scale (any origin).
    virtual double Now() = 0;
    virtual void SleepUntil(double when) = 0;
};

}  // namespace engine
