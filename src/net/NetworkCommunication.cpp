#include "net/NetworkCommunication.h"

#include "engine/services/Log.h"
#include "net/ProtocolTexts.h"

void NetworkCommunication::Awake() { instance = this; }

std::string NetworkCommunication::ServerAddress(const Server& server) {
    std::string address(ProtocolTexts::kAddressPrefix);
    address += server.ip;
    address += ProtocolTexts::kAddressPortSeparator;
    address += server.port;
    address += ProtocolTexts::kAddressSuffix;
    return address;
}

void NetworkCommunication::ConnectToNewServer(const Server& server) {
    const std::string address = ServerAddress(server);
    if (!socket) {
        engine::Log::Debug("no connection to switch to {}", address);
        return;
    }
    engine::Log::Debug("switching to {}", address);
    socket->SwitchTo(address);
}

void NetworkCommunication::Emit(std::string_view event, const nlohmann::ordered_json& message) {
    if (!socket) {
        engine::Log::Debug("no connection: {} not sent", event);
        return;
    }
    socket->Emit(event, message);
}
