/*
 * Runs the waiting completions from a list swapped out of the queue, so an event that posts
 * another cannot upset the loop over them.
 */
#include "engine/services/PendingEvents.h"

#include <exception>

#include "engine/services/Log.h"

namespace engine {

std::size_t PendingEvents::Deliver() {
    std::vector<std::function<void()>> due;
    due.swap(events_);
    for (auto& event : due) {
        try {
            event();
        } catch (const std::exception& e) {
            Log::Error("a service event failed: {}", e.what());
        }
    }
    // Events that failed with a logged exception are counted too.
    return due.size();
}

}  // namespace engine
