#pragma once

#include "engine/time/RoutineStatus.h"

#include <coroutine>
#include <memory>

namespace engine {

// Names a started routine. Empty when the routine could not start. Awaiting a handle inside
// another routine waits until that routine has finished (or was stopped).
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineStatus> status) : status_(std::move(status)) {}

    explicit operator bool() const { return status_ != nullptr; }
    bool finished() const { return !status_ || status_->finished; }
    const std::shared_ptr<RoutineStatus>& status() const { return status_; }
    bool operator==(const RoutineHandle& o) const { return status_ == o.status_; }

    // Awaiting: see Routine.h.
    bool await_ready() const noexcept { return finished(); }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> h) const noexcept {
        h.promise().wait.RoutineEnd(status_);
    }
    void await_resume() const noexcept {}

private:
    std::shared_ptr<RoutineStatus> status_;
};

}  // namespace engine
