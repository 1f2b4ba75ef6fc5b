#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/net/SocketIOClient.h"
#include "net/ServerLink.h"

// The game-server connection over the engine's Socket.IO client. Received events wait in the
// client's queue until `Update`, called once a frame on the main thread, hands them to the handlers.
class SocketIOLink final : public ServerLink {
public:
    explicit SocketIOLink(std::string address, engine::SocketIOOptions options = {});

    void Emit(std::string_view event, const nlohmann::ordered_json& message) override;
    bool IsConnected() const override;
    // Stops the client, points it at `address`, initialises it afresh (no handlers) and starts it.
    void SwitchTo(const std::string& address) override;
    void On(const std::string& event, Handler handler) override;

    // Connects to the configured address when auto-connect is set.
    void Start();
    // Main thread, once a frame: delivers what arrived.
    void Update();

    std::string Address() const override { return client_.Address(); }
    void SetAutoConnect(bool on) { client_.SetAutoConnect(on); }
    std::vector<std::string> RegisteredEvents() const { return client_.RegisteredEvents(); }

private:
    engine::SocketIOClient client_;
};
