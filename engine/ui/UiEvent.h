#pragma once

#include "engine/services/Log.h"

#include <exception>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Listeners a widget runs when something happens to it, in the order they were added.
// A listener may add or remove listeners or destroy the widget while it runs: the ones
// that were listening when the event began all run. One that throws is logged and the rest run.
template <typename... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        const int id = nextId_++;
        listeners_.push_back({id, std::move(listener)});
        return id;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        const std::vector<Entry> now = listeners_;
        for (const Entry& e : now) {
            if (!e.listener) continue;
            try {
                e.listener(args...);
            } catch (const std::exception& ex) {
                Log::Error("UI listener failed: {}", ex.what());
            } catch (...) {
                Log::Error("UI listener failed");
            }
        }
    }

private:
    struct Entry {
        int id;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

}  // namespace engine
