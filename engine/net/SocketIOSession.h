#pragma once

#include "engine/net/ReconnectBackoff.h"
#include "engine/net/SocketIOInbox.h"
#include "engine/net/SocketIOOptions.h"
#include "engine/net/WebSocket.h"
#include "engine/net/WebSocketUrl.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// One Socket.IO session with one address, as SocketIOClient drives it: Engine.IO and Socket.IO
// on the network thread (handshake, pongs, the ping deadline, reconnection with backoff) and the
// emits waiting for the connection. Received events and status changes go to the inbox.
class SocketIOSession {
public:
    SocketIOSession(std::string address, const SocketIOOptions& options);
    // Ends the network thread; nothing more reaches the inbox.
    ~SocketIOSession();
    SocketIOSession(const SocketIOSession&) = delete;
    SocketIOSession& operator=(const SocketIOSession&) = delete;

    // Both may be called from any thread.
    void Connect();
    // A whole frame; kept in order until the session is up.
    void Send(std::string frame);

    bool IsAlive() const { return alive_; }
    SocketIOInbox& inbox() { return inbox_; }

private:
    enum class State { Idle, Opening, Handshake, Joining, Connected, Waiting, Ended };
    enum Timer { PingTimer = 1, HandshakeTimer, ReconnectTimer };

    // The rest runs on the network thread.
    void OpenNow();
    void OnOpen();
    void OnText(std::string_view text);
    void OnBinary(std::size_t bytes);
    void OnClose(const std::string& reason);
    void OnEngineOpen(std::string_view payload);
    void OnSocketPacket(std::string_view text);
    // The connection went away: report it and try again after a while.
    void Lost(const std::string& reason);
    // The server ended the session or refused it: report it and stay down.
    void End(SocketIOStatus::Kind kind, std::string detail);
    void ArmPingDeadline();
    void Queue(std::string frame);
    void Transmit(std::string frame);
    void Malformed(std::size_t bytes);

    const std::string address_;
    const std::optional<WebSocketUrl> url_;
    const SocketIOOptions options_;
    SocketIOInbox inbox_;
    std::atomic<bool> alive_{false};

    State state_ = State::Idle;
    ReconnectBackoff backoff_;
    std::deque<std::string> pending_;
    bool pendingOverflowLogged_ = false;
    std::chrono::milliseconds pingDeadline_{0};
    std::optional<std::size_t> maxPayload_;
    std::uint32_t attachmentsToSkip_ = 0;

    std::unique_ptr<WebSocket> ws_;
};

}  // namespace engine
