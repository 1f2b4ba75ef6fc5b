#pragma once

#include <coroutine>

namespace engine {

// Awaitable in a Routine: resumes at the end of the frame, after the LateUpdate callbacks.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> h) const noexcept {
        h.promise().wait.EndOfFrame();
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
