#pragma once

#include "engine/net/Json.h"
#include "engine/net/SocketIOInbox.h"
#include "engine/net/SocketIOOptions.h"
#include "engine/net/SocketIOStatus.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class SocketIOSession;

// The Socket.IO client (Socket.IO v5 over Engine.IO v4 over WebSocket) as the game uses it.
//
// A network thread does the I/O; received events wait in a queue until Update, called once a
// frame on the main thread, hands them to their handlers there. All calls are made from the
// main thread; game code takes no locks. Emits made before the connection is up are kept (in
// order, bounded) and sent once it is; a lost connection is reconnected by itself with backoff.
// A server kick or refusal ends the session until Start or Connect is called again.
class SocketIOClient {
public:
    using Handler = std::function<void(const Json& data)>;
    using StatusHandler = std::function<void(const SocketIOStatus& status)>;

    explicit SocketIOClient(std::string address = {}, SocketIOOptions options = {});
    ~SocketIOClient();
    SocketIOClient(const SocketIOClient&) = delete;
    SocketIOClient& operator=(const SocketIOClient&) = delete;

    // "ws://" + ip + ":" + port + "/socket.io/?EIO=4&transport=websocket"; used from the next Init.
    void SetAddress(std::string address) { address_ = std::move(address); }
    const std::string& Address() const { return address_; }
    void SetAutoConnect(bool on) { autoConnect_ = on; }
    bool AutoConnect() const { return autoConnect_; }

    // One handler per event name; registering a name again replaces its handler.
    void On(const std::string& event, Handler handler);
    void OnStatus(StatusHandler handler);
    std::vector<std::string> RegisteredEvents() const;

    // Sends "42" + [event, data]. Without a session (before Init or Start, after Stop) the
    // emit is dropped.
    void Emit(std::string_view event, const Json& data);

    // A new session for the current address, with a new, empty handler table (the status
    // handler too); an existing session is stopped first.
    void Init();
    // Connects when auto-connect is set (creating a session first if there is none).
    void Start();
    // Connects whatever auto-connect says.
    void Connect();
    // Ends the network thread and abandons the connection; events it received and not yet
    // handed out are never delivered. The handlers stay until the next Init.
    void Stop();

    // The session is up: the server accepted it and it has not been lost since.
    bool IsAlive() const;

    // Main thread, once a frame: hands the queued events and status changes to their handlers,
    // in arrival order. A handler that throws is logged and the rest still run; a handler that
    // stops or re-initialises the client ends the round.
    void Update();
    // Blocks until Update has something to hand out or `timeout` has passed (at once without a
    // session); true when something waits. For a loop with nothing else to do than wait for the
    // server; the game's frame loop calls Update alone and never blocks.
    bool WaitForEvents(std::chrono::milliseconds timeout);

private:
    void Dispatch(SocketIOInboxItem& item);

    std::string address_;
    bool autoConnect_ = true;
    SocketIOOptions options_;
    std::unordered_map<std::string, std::shared_ptr<const Handler>> handlers_;
    // Shared so that a handler that replaces the table while it runs is not destroyed under itself.
    std::shared_ptr<const StatusHandler> statusHandler_;
    std::unique_ptr<SocketIOSession> session_;
    std::vector<SocketIOInboxItem> batch_;
    // Bumped whenever the session goes away, so a dispatch round in progress stops.
    std::uint64_t generation_ = 0;
    bool dispatching_ = false;
};

}  // namespace engine
