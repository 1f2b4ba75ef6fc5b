#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "net/SocketIOLink.h"

// The scene's Socket.IO client. Configured with the link to the first address (the authorization
// server's), it connects by itself when it starts (auto-connect) and hands what arrived to the
// handlers each frame.
class SocketIOComponent : public engine::Component {
public:
    std::shared_ptr<SocketIOLink> link;  // configured with the scene
    bool autoConnect = true;

    void Start() override;
    void Update() override;
};
