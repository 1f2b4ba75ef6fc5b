#pragma once

#include <string>

namespace engine {

// A change of the client's connection, handed to the status handler on the main thread.
struct SocketIOStatus {
    enum class Kind {
        Connected,     // the session is up: events flow both ways
        Disconnected,  // a session that was up ended
        ConnectError,  // a connection attempt failed or the server refused it
    };
    Kind kind = Kind::ConnectError;
    // The reason, or the server's message for a refusal.
    std::string detail;
    // The client tries again by itself (after a lost connection, not after a kick or a refusal).
    bool reconnecting = false;
};

}  // namespace engine
