#pragma once

#include <chrono>
#include <functional>
#include <thread>

// Whether `done` comes to hold within `bound` (checked every few milliseconds): for a test that
// waits on another thread or process, with a bound generous enough for a loaded machine.
inline bool Eventually(const std::function<bool()>& done,
                       std::chrono::milliseconds bound = std::chrono::seconds(30)) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    for (;;) {
        if (done()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}
