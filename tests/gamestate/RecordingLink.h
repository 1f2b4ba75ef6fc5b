/*
 * Keeps outgoing messages and server switches in memory, in call order, for tests to inspect;
 * nothing is sent.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "net/ServerLink.h"

// Stands in for the game-server connection: records what would be sent and where it would connect.
class RecordingLink final : public ServerLink {
public:
    struct Sent {
        std::string event;
        nlohmann::ordered_json message;
    };

    std::vector<Sent> sent;
    std::vector<std::string> switches;
    // Tests set this to choose what IsConnected reports; Emit records messages whatever its value.
    bool connected = true;

    void Emit(std::string_view event, const nlohmann::ordered_json& message) override {
        // The event name is copied because a string_view does not keep its text alive.
        sent.push_back({std::string(event), message});
    }
    bool IsConnected() const override { return connected; }
    void SwitchTo(const std::string& address) override { switches.push_back(address); }

    size_t Count(std::string_view event) const {
        size_t n = 0;
        for (const Sent& s : sent) n += s.event == event;
        return n;
    }
};
