#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace engine {

// Completions of a platform service waiting for the main thread. The service posts them; the main
// thread delivers them in posting order. What a completion posts while being delivered waits for the
// next delivery, so one delivery always ends.
class PendingEvents {
public:
    void Post(std::function<void()> event) { events_.push_back(std::move(event)); }
    std::size_t Count() const { return events_.size(); }

    // Runs the events posted so far; returns how many ran. A failing event is logged and the
    // others still run.
    std::size_t Deliver();

private:
    std::vector<std::function<void()>> events_;
};

}  // namespace engine
