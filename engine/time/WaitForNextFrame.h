#pragma once

#include <coroutine>

namespace engine {

// Awaitable in a Routine: resumes in the next frame, after its Update callbacks.
struct WaitForNextFrame {
    bool await_ready() const noexcept { return false; }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> h) const noexcept {
        h.promise().wait.NextFrame();
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
