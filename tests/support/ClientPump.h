#pragma once

// Drives a SocketIOClient from the test's thread, as the game's frame would.

#include "Eventually.h"
#include "engine/net/SocketIOClient.h"

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace nettest {

using namespace std::chrono_literals;

// Reconnects quickly so that tests of lost connections stay short.
inline engine::SocketIOOptions QuickReconnect() {
    engine::SocketIOOptions options;
    options.reconnectDelayFirst = 50ms;
    options.reconnectDelayMax = 200ms;
    options.reconnectJitter = 0.0;
    return options;
}

// Calls Update every few milliseconds until `done()` holds or `timeout` passes.
template <typename Done>
bool PumpUntil(engine::SocketIOClient& client, Done done, std::chrono::milliseconds timeout = 30s) {
    return Eventually(
        [&] {
            client.Update();
            return static_cast<bool>(done());
        },
        timeout);
}

inline void PumpFor(engine::SocketIOClient& client, std::chrono::milliseconds duration) {
    PumpUntil(client, [] { return false; }, duration);
}

// The status changes a client reported, in order.
struct StatusLog {
    std::vector<engine::SocketIOStatus> all;

    void Attach(engine::SocketIOClient& client) {
        client.OnStatus([this](const engine::SocketIOStatus& s) { all.push_back(s); });
    }
    int Count(engine::SocketIOStatus::Kind kind) const {
        int n = 0;
        for (const auto& s : all) n += s.kind == kind ? 1 : 0;
        return n;
    }
    const engine::SocketIOStatus* Last(engine::SocketIOStatus::Kind kind) const {
        for (auto it = all.rbegin(); it != all.rend(); ++it) {
            if (it->kind == kind) return &*it;
        }
        return nullptr;
    }
};

}  // namespace nettest
