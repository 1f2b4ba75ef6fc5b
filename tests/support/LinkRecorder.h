#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "net/ServerLink.h"

// Stands in for the Socket.IO client: records what is sent, registered and switched to, and hands a
// message to the handler registered for its event as the client would on the main thread. A switch
// starts a fresh handler table, as a re-initialised client does.
class LinkRecorder final : public ServerLink {
public:
    struct Sent {
        std::string event;
        nlohmann::ordered_json message;
    };

    std::vector<Sent> sent;
    std::vector<std::string> switches;
    std::vector<std::string> registrations;  // every On, in order
    std::map<std::string, Handler> handlers;
    bool connected = true;
    std::string address = "ws://auth.example:3000/socket.io/?EIO=4&transport=websocket";

    void Emit(std::string_view event, const nlohmann::ordered_json& message) override {
        sent.push_back({std::string(event), message});
    }
    bool IsConnected() const override { return connected; }
    void SwitchTo(const std::string& to) override {
        switches.push_back(to);
        address = to;
        handlers.clear();
        registrations.clear();
    }
    void On(const std::string& event, Handler handler) override {
        registrations.push_back(event);
        handlers[event] = std::move(handler);
    }
    std::string Address() const override { return address; }

    // False when no handler takes the event.
    bool Deliver(const std::string& event, const nlohmann::ordered_json& message) {
        auto found = handlers.find(event);
        if (found == handlers.end()) return false;
        Handler handler = found->second;  // a handler may switch, which clears the table
        handler(message);
        return true;
    }

    size_t Count(std::string_view event) const {
        size_t n = 0;
        for (const Sent& s : sent) n += s.event == event;
        return n;
    }
    const nlohmann::ordered_json* Last(std::string_view event) const {
        for (auto it = sent.rbegin(); it != sent.rend(); ++it)
            if (it->event == event) return &it->message;
        return nullptr;
    }
    static std::vector<std::string> Keys(const nlohmann::ordered_json& message) {
        std::vector<std::string> keys;
        for (auto it = message.begin(); it != message.end(); ++it) keys.push_back(it.key());
        return keys;
    }
};
