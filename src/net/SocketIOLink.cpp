/*
 * Passes each call on to the one Socket.IO client the link owns and keeps no other state.
 */
#include "net/SocketIOLink.h"

SocketIOLink::SocketIOLink(std::string address, engine::SocketIOOptions options)
    : client_(std::move(address), options) {}

void SocketIOLink::Emit(std::string_view event, const nlohmann::ordered_json& message) {
    client_.Emit(event, message);
}

bool SocketIOLink::IsConnected() const { return client_.IsAlive(); }

// Stop comes first so that the address does not change under a running client; callers then
// register their handlers again through On.
void SocketIOLink::SwitchTo(const std::string& address) {
    client_.Stop();
    client_.SetAddress(address);
    client_.Init();
    client_.Start();
}

void SocketIOLink::On(const std::string& event, Handler handler) { client_.On(event, std::move(handler)); }

void SocketIOLink::Start() { client_.Start(); }

void SocketIOLink::Update() { client_.Update(); }
