#pragma once

#include <coroutine>

namespace engine {

// Awaitable in a Routine: resumes after `seconds` seconds of real time, whatever the time scale, in the
// frame phase after the Update callbacks, at the earliest in the next frame.
class WaitForSecondsRealtime {
public:
    explicit WaitForSecondsRealtime(float seconds) : seconds_(seconds) {}
    bool await_ready() const noexcept { return false; }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> h) const noexcept {
        h.promise().wait.RealTime(seconds_);
    }
    void await_resume() const noexcept {}

private:
    double seconds_;
};

}  // namespace engine
