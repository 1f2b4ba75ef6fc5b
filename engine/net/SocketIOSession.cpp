/*
 * Drives one Socket.IO connection as a state machine that runs on the socket's network thread.
 * Public calls are posted to that thread, so the state, the queue and the timers need no lock. A
 * connection goes from Opening through Handshake and Joining to Connected, each step taken when
 * the server's answer arrives. Text frames are sorted first by Engine.IO type, then by Socket.IO
 * type, and events and status changes end in the inbox. Failures leave through Lost, which
 * schedules another attempt, or End, which stays down until Connect is called.
 */
#include "engine/net/SocketIOSession.h"

#include "engine/net/EngineIOOpen.h"
#include "engine/net/SocketIOPacket.h"
#include "engine/net/SocketIOProtocol.h"
#include "engine/services/Log.h"

namespace engine {

namespace {
using P = SocketIOProtocol;
using Kind = SocketIOStatus::Kind;
}  // namespace

SocketIOSession::SocketIOSession(std::string address, const SocketIOOptions& options)
    : address_(std::move(address)),
      url_(WebSocketUrl::Parse(address_)),
      options_(options),
      backoff_(options.reconnectDelayFirst, options.reconnectDelayMax, options.reconnectJitter) {
    WebSocket::Handlers handlers;
    handlers.onOpen = [this] { OnOpen(); };
    handlers.onText = [this](std::string_view text) { OnText(text); };
    handlers.onBinary = [this](std::size_t bytes) { OnBinary(bytes); };
    handlers.onClose = [this](const std::string& reason) { OnClose(reason); };
    // Comes last because Create starts the network thread, whose handlers use the other members.
    ws_ = WebSocket::Create(std::move(handlers), P::MaxFrameBytes);
}

SocketIOSession::~SocketIOSession() {
    // The network thread may be in a handler that calls back into this session (and uses ws_):
    // end it while everything is still in place.
    ws_->Shutdown();
    ws_.reset();
}

void SocketIOSession::Connect() {
    // The state is tested inside the task, on the thread that changes it. A call made while
    // connecting, connected or waiting to retry does nothing.
    ws_->Post([this] {
        if (state_ != State::Idle && state_ != State::Ended) return;
        backoff_.Reset();
        OpenNow();
    });
}

void SocketIOSession::Send(std::string frame) {
    ws_->Post([this, frame = std::move(frame)]() mutable {
        if (state_ == State::Connected) {
            Transmit(std::move(frame));
        } else {
            // Queued frames outlive Lost and End, and go out after the next successful join.
            Queue(std::move(frame));
        }
    });
}

void SocketIOSession::OpenNow() {
    // The address never changes, so a bad one ends the session instead of being retried.
    if (!url_) {
        Log::Error("socket: \"{}\" is not a ws:// address; not connecting", address_);
        End(Kind::ConnectError, std::string(P::ReasonBadAddress));
        return;
    }
    state_ = State::Opening;
    attachmentsToSkip_ = 0;
    maxPayload_.reset();
    // One deadline covers the whole way from opening the socket to the server's CONNECT answer,
    // which cancels it.
    ws_->StartTimer(HandshakeTimer, options_.handshakeTimeout,
                    [this] { Lost(std::string(P::ReasonHandshakeTimeout)); });
    ws_->Open(*url_);
}

void SocketIOSession::OnOpen() { state_ = State::Handshake; }

void SocketIOSession::OnText(std::string_view text) {
    if (text.empty()) return Malformed(0);
    const std::string_view rest = text.substr(1);
    switch (text[0]) {
        case P::EngineOpen: return OnEngineOpen(rest);
        case P::EngineClose: return Lost(std::string(P::ReasonServerClose));
        case P::EnginePing: {
            // A plain "2" is answered with "3", and "2probe" with "3probe".
            std::string pong(P::PongFrame);
            pong += rest;  // a probe ping is answered with the same payload
            ws_->Send(std::move(pong));
            ArmPingDeadline();
            return;
        }
        case P::EnginePong:
        case P::EngineUpgrade:
        case P::EngineNoop: return;
        case P::EngineMessage: return OnSocketPacket(rest);
        default: return Malformed(text.size());
    }
}

void SocketIOSession::OnEngineOpen(std::string_view payload) {
    if (state_ != State::Handshake) {
        Log::Warn("socket: dropped an open packet outside the handshake");
        return;
    }
    const auto open = EngineIOOpen::Parse(payload);
    if (!open) {
        // The added 1 counts the type character that was already cut off, so the log gives the
        // whole frame's size.
        Malformed(payload.size() + 1);
        return Lost(std::string(P::ReasonBadHandshake));
    }
    // The server pings once per interval, so silence for interval plus timeout means it is gone:
    // 25000 and 20000 ms give 45000 ms.
    pingDeadline_ = open->pingInterval + open->pingTimeout;
    maxPayload_ = open->maxPayload;
    ArmPingDeadline();
    state_ = State::Joining;
    ws_->Send(std::string(P::ConnectFrame));
}

void SocketIOSession::OnSocketPacket(std::string_view text) {
    // Attachments directly follow their packet, so a new packet ends the wait. A stale count would
    // swallow later binary frames without a warning.
    if (attachmentsToSkip_ > 0) {
        Log::Warn("socket: {} binary attachments never came", attachmentsToSkip_);
        attachmentsToSkip_ = 0;
    }
    auto packet = SocketIOPacket::Parse(text);
    if (!packet) return Malformed(text.size() + 1);
    // Set before the namespace test, so that attachments of packets for other namespaces are
    // skipped too.
    attachmentsToSkip_ = packet->attachments;
    if (packet->nsp != P::DefaultNamespace) return;

    switch (packet->type) {
        case P::Connect:
            if (state_ != State::Joining) return;
            state_ = State::Connected;
            alive_ = true;
            ws_->CancelTimer(HandshakeTimer);
            backoff_.Reset();
            pendingOverflowLogged_ = false;
            Log::Info("socket: connected to {}", address_);
            inbox_.PushStatus({Kind::Connected, {}, false});
            // Waiting emits leave oldest first. Send's tasks run on this same thread, so a newer
            // frame can't slip in between.
            while (!pending_.empty() && state_ == State::Connected) {
                Transmit(std::move(pending_.front()));
                pending_.pop_front();
            }
            return;
        case P::Disconnect:
            Log::Info("socket: the server ended the session");
            return End(Kind::Disconnected, std::string(P::ReasonServerDisconnect));
        case P::ConnectError: {
            std::string message = packet->data.is_string() ? packet->data.get<std::string>()
                                                           : JsonRead::Text(packet->data, P::KeyMessage);
            Log::Warn("socket: the server refused the connection: {}", message);
            return End(Kind::ConnectError, std::move(message));
        }
        case P::Event:
        case P::BinaryEvent: {
            // The ack goes out on receipt, before the event reaches the inbox; it doesn't tell the
            // server that a handler ran.
            if (packet->ackId) ws_->Send(SocketIOPacket::EncodeEmptyAck(*packet->ackId));
            // Parse accepts an event only as [name, ...], so element 0 exists. Arguments after the
            // first are dropped.
            std::string name = std::move(packet->data[0].get_ref<std::string&>());
            Json data = packet->data.size() > 1 ? std::move(packet->data[1]) : Json::object();
            inbox_.PushEvent(std::move(name), std::move(data));
            return;
        }
        default:  // acks: this client asks for none
            return;
    }
}

void SocketIOSession::OnBinary(std::size_t bytes) {
    if (attachmentsToSkip_ > 0) {
        --attachmentsToSkip_;
        return;
    }
    Log::Warn("socket: dropped an unexpected binary frame ({} bytes)", bytes);
}

void SocketIOSession::OnClose(const std::string& reason) {
    // In these states the end has been reported already or no connection was started. Going on
    // would report twice and restart the retry timer.
    if (state_ == State::Idle || state_ == State::Ended || state_ == State::Waiting) return;
    Lost(reason);
}

void SocketIOSession::Lost(const std::string& reason) {
    // Read before the state changes: it decides between Disconnected, for a session that was up,
    // and ConnectError, for a failed attempt.
    const bool wasUp = state_ == State::Connected;
    alive_ = false;
    ws_->CancelTimer(PingTimer);
    ws_->CancelTimer(HandshakeTimer);
    ws_->Close();
    state_ = State::Waiting;
    const auto delay = backoff_.Next();
    Log::Warn("socket: {} ({}); trying again in {} ms", wasUp ? "connection lost" : "cannot connect", reason,
              delay.count());
    inbox_.PushStatus({wasUp ? Kind::Disconnected : Kind::ConnectError, reason, true});
    ws_->StartTimer(ReconnectTimer, delay, [this] { OpenNow(); });
}

void SocketIOSession::End(SocketIOStatus::Kind kind, std::string detail) {
    alive_ = false;
    ws_->CancelTimer(PingTimer);
    ws_->CancelTimer(HandshakeTimer);
    // Lost leaves this timer running on purpose, while here it must go, or a pending retry would
    // reopen an ended session.
    ws_->CancelTimer(ReconnectTimer);
    ws_->Close();
    state_ = State::Ended;
    inbox_.PushStatus({kind, std::move(detail), false});
}

void SocketIOSession::ArmPingDeadline() {
    // Starting a timer again under the same id replaces it, so each ping moves the deadline
    // forward.
    ws_->StartTimer(PingTimer, pingDeadline_, [this] { Lost(std::string(P::ReasonPingTimeout)); });
}

void SocketIOSession::Queue(std::string frame) {
    // A limit of 0 turns queuing off: frames sent while not connected are discarded. With a limit
    // of 3, a fourth frame pushes out the first.
    if (options_.pendingEmitLimit == 0) return;
    if (pending_.size() >= options_.pendingEmitLimit) {
        pending_.pop_front();
        if (!pendingOverflowLogged_) {
            Log::Warn("socket: more than {} emits wait for the connection; dropping the oldest",
                      options_.pendingEmitLimit);
            // Warns once per outage; the next successful join clears the flag.
            pendingOverflowLogged_ = true;
        }
    }
    pending_.push_back(std::move(frame));
}

void SocketIOSession::Transmit(std::string frame) {
    // The limit comes from the open packet and applies to the whole frame, prefix included. A
    // frame of exactly that size still goes out.
    if (maxPayload_ && frame.size() > *maxPayload_) {
        Log::Error("socket: dropped an emit of {} bytes, over the server's limit of {}", frame.size(),
                   *maxPayload_);
        return;
    }
    ws_->Send(std::move(frame));
}

void SocketIOSession::Malformed(std::size_t bytes) {
    // Only logs; a caller that must also drop the connection calls Lost itself.
    Log::Warn("socket: dropped a malformed packet ({} bytes)", bytes);
}

}  // namespace engine
