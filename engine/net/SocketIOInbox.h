#pragma once

#include "engine/net/Json.h"
#include "engine/net/SocketIOStatus.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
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
    void PushEvent(std::string event, Json data) { Push({false, std::move(event), std::move(data), {}}); }
    void PushStatus(SocketIOStatus status) { Push({true, {}, {}, std::move(status)}); }
    // Moves everything queued into `out` (which should be empty) and leaves the inbox empty.
    void TakeAll(std::vector<SocketIOInboxItem>& out) {
        // An empty inbox costs no lock, so a frame loop never holds up the network thread.
        if (!waiting_.load(std::memory_order_acquire)) return;
        std::lock_guard lock(mutex_);
        out.swap(items_);
        waiting_.store(false, std::memory_order_relaxed);
    }
    // Blocks until something is queued or `timeout` has passed; true when something is queued.
    // For a consumer with nothing else to do: a frame loop calls TakeAll and never waits.
    bool WaitFor(std::chrono::milliseconds timeout) {
        if (waiting_.load(std::memory_order_acquire)) return true;
        std::unique_lock lock(mutex_);
        ++sleepers_;
        const bool queued = ready_.wait_for(lock, timeout, [this] { return !items_.empty(); });
        --sleepers_;
        return queued;
    }

private:
    void Push(SocketIOInboxItem item) {
        bool wake = false;
        {
            std::lock_guard lock(mutex_);
            items_.push_back(std::move(item));
            waiting_.store(true, std::memory_order_release);
            wake = sleepers_ > 0;
        }
        // Only a consumer that sleeps costs the network thread a wake-up.
        if (wake) ready_.notify_one();
    }

    std::mutex mutex_;
    std::condition_variable ready_;
    std::vector<SocketIOInboxItem> items_;
    int sleepers_ = 0;  // consumers in WaitFor, under mutex_
    std::atomic<bool> waiting_{false};
};

}  // namespace engine
