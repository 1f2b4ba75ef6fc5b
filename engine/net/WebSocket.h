#pragma once

#include "engine/net/WebSocketUrl.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A WebSocket client connection and the network thread that owns its I/O. The socket work is
// kept in one source file (AsioTransport.cpp) so that only it compiles the Asio and Beast headers.
//
// The handlers, timers and posted tasks all run on the network thread, one at a time. Open, Send,
// Close and the timer calls are made from that thread too (from a handler, a timer or a posted
// task); Post may be called from any thread. WebSocket ping frames are answered by the socket.
class WebSocket {
public:
    struct Handlers {
        std::function<void()> onOpen;
        // The text is the socket's read buffer: valid only while the handler runs.
        std::function<void(std::string_view text)> onText;
        // Binary frames are read whole; only their size is passed on.
        std::function<void(std::size_t bytes)> onBinary;
        // The connection failed to open or ended (the peer closed it, an error, a frame over
        // the limit). Not called for a connection ended by Close or by the next Open.
        std::function<void(const std::string& reason)> onClose;
    };

    // Starts the network thread. Frames over `maxFrameBytes` close the connection.
    static std::unique_ptr<WebSocket> Create(Handlers handlers, std::size_t maxFrameBytes);

    // Ends the network thread; an open connection is dropped without a handler being called.
    virtual ~WebSocket() = default;
    // Ends the network thread now, waiting for a handler that is running. The owner calls it
    // before it lets go of the socket, so a last handler never finds its owner half gone.
    virtual void Shutdown() = 0;

    // Opens a connection, first dropping any current one.
    virtual void Open(const WebSocketUrl& url) = 0;
    // Queues a text frame; frames go out in order. Dropped when no connection is open.
    virtual void Send(std::string text) = 0;
    // Closes the current connection (a close frame when it is open); no handler follows.
    virtual void Close() = 0;

    virtual void Post(std::function<void()> task) = 0;
    // Runs `task` once after `delay` unless timer `id` is started again or cancelled first.
    virtual void StartTimer(int id, std::chrono::milliseconds delay, std::function<void()> task) = 0;
    virtual void CancelTimer(int id) = 0;
};

}  // namespace engine
