#pragma once

#include <coroutine>

namespace engine {

// Awaitable in a Routine: resumes after the next physics step (its FixedUpdate callbacks and contacts).
struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> h) const noexcept {
        h.promise().wait.FixedStep();
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
