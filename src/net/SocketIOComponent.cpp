#include "net/SocketIOComponent.h"

#include "net/NetworkCommunication.h"

namespace {

// The connection component of the same object no longer uses this client (a test put a recorder in
// its place): the client stays idle.
bool Replaced(const SocketIOComponent& client) {
    const NetworkCommunication* connection = client.GetComponent<NetworkCommunication>();
    return connection && connection->socket.get() != client.link.get();
}

}  // namespace

void SocketIOComponent::Start() {
    if (!link || Replaced(*this)) return;
    link->SetAutoConnect(autoConnect);
    link->Start();
}

void SocketIOComponent::Update() {
    if (link && !Replaced(*this)) link->Update();
}
