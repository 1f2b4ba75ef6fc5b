#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// The game-server connection as the game's senders see it: one flat object per event. The Socket.IO
// client backs it in the running client; tests put a recorder in its place.
class ServerLink {
public:
    using Handler = std::function<void(const nlohmann::ordered_json& message)>;

    virtual ~ServerLink() = default;

    // Hands the event to the connection. Whether a message emitted while disconnected is dropped or
    // queued is the connection's business; callers that depend on the connection test it first.
    virtual void Emit(std::string_view event, const nlohmann::ordered_json& message) = 0;
    // The connection's own alive test.
    virtual bool IsConnected() const = 0;
    // Abandons the current connection (with the handlers registered on it) and connects to
    // `address` (a full ws:// address).
    virtual void SwitchTo(const std::string& address) = 0;
    // Registers the handler of a server event, replacing an earlier one of that name. Handlers run
    // on the main thread. A link that receives nothing may ignore them.
    virtual void On(const std::string& event, Handler handler) {
        (void)event;
        (void)handler;
    }
    // The address the connection is pointed at; "" when it has none of its own.
    virtual std::string Address() const { return {}; }
};
