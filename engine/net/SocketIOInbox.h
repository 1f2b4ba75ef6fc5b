#pragma once

#include "engine/net/Json.h"
#include "engine/net/SocketIOStatus.h"

#include <atomic>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// What the network thread hands to the main thread: events and status changes, in arrival order.
struct SocketIOInboxItem {
    bool isStatus = false;
    std::string event;
    Json data;
    SocketIOStatus status;
};

class SocketIOInbox {
public:
    void PushEvent(std::string event, Json data) {
        std::lock_guard lock(mutex_);
        items_.push_back({false, std::move(event), std::move(data), {}});
        waiting_.store(true, std::memory_order_release);
    }
    void PushStatus(SocketIOStatus status) {
        std::lock_guard lock(mutex_);
        items_.push_back({true, {}, {}, std::move(status)});
        waiting_.store(true, std::memory_order_release);
    }
    // Moves everything queued into `out` (which should be empty) and leaves the inbox empty.
    void TakeAll(std::vector<SocketIOInboxItem>& out) {
        // An empty inbox costs no lock, so a frame loop never holds up the network thread.
        if (!waiting_.load(std::memory_order_acquire)) return;
        std::lock_guard lock(mutex_);
        out.swap(items_);
        waiting_.store(false, std::memory_order_relaxed);
    }

private:
    std::mutex mutex_;
    std::vector<SocketIOInboxItem> items_;
    std::atomic<bool> waiting_{false};
};

}  // namespace engine
