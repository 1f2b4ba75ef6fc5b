#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "net/ServerLink.h"
#include "state/Server.h"

// The scene's session with the game servers. Every sender emits through `socket`.
class NetworkCommunication : public engine::Component {
public:
    static inline engine::Ref<NetworkCommunication> instance;

    // The connection; configured with the scene (none: nothing can be sent).
    std::shared_ptr<ServerLink> socket;

    void Awake() override;

    // Switches the client to `server`: the old connection is abandoned and the address
    // "ws://" + ip + ":" + port + "/socket.io/?EIO=4&transport=websocket" connected.
    void ConnectToNewServer(const Server& server);

    // Emits through the connection; without one the message is dropped with a debug line.
    void Emit(std::string_view event, const nlohmann::ordered_json& message);

    static std::string ServerAddress(const Server& server);
};
