#pragma once

#include <chrono>
#include <cstddef>

namespace engine {

// Tuning of the Socket.IO client; the defaults are those of the common clients.
struct SocketIOOptions {
    // Delays between reconnection attempts: the first, doubling up to the last, each varied
    // by +-jitter of itself (and never over the last).
    std::chrono::milliseconds reconnectDelayFirst{1000};
    std::chrono::milliseconds reconnectDelayMax{5000};
    double reconnectJitter = 0.5;
    // From opening the WebSocket to the server's CONNECT answer.
    std::chrono::milliseconds handshakeTimeout{10000};
    // Emits kept while the connection is not up; past this the oldest are dropped.
    std::size_t pendingEmitLimit = 1000;
};

}  // namespace engine
