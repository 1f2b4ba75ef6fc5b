#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "state/Server.h"

// A button of the server list: its server, and the text that shows the server's ping.
class ServerData : public engine::Component {
public:
    // Height of a button's row in the list.
    static constexpr float kRowHeight = 56;

    std::shared_ptr<Server> server = std::make_shared<Server>();
    engine::Ref<engine::Text> ping_text;  // configured with the template

    // Makes this server the chosen one (the record itself, so a later ping shows on it too) and
    // closes the list. Neither connects nor stores the server.
    void ChooseServer();
};
