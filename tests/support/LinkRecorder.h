#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "net/ServerLink.h"
#include "net/SocketIOLink.h"

// Stands in for the game-server connection: records what is sent, registered and switched to,
// answers `IsConnected` with `connected`, and hands a message to the handler registered for its
// event as the client would on the main thread. A switch starts a fresh handler table, as a
// re-initialised client does.
//
// Put `Through` a real Socket.IO client, it still records everything but delivers through that
// client: sends, registrations and switches go on to it, it answers `IsConnected` and `Address`,
// and `Update` (once a frame) hands it what the server sent.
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

    void Through(std::shared_ptr<SocketIOLink> client) { real_ = std::move(client); }
    // The real client the recorder delivers through; null while it only records.
    SocketIOLink* Client() const { return real_.get(); }
    // Main thread, once a frame: the real client delivers what arrived.
    void Update() {
        if (real_) real_->Update();
    }

    void Emit(std::string_view event, const nlohmann::ordered_json& message) override {
        sent.push_back({std::string(event), message});
        if (real_) real_->Emit(event, message);
    }
    bool IsConnected() const override { return real_ ? real_->IsConnected() : connected; }
    void SwitchTo(const std::string& to) override {
        switches.push_back(to);
        address = to;
        handlers.clear();
        registrations.clear();
        if (real_) real_->SwitchTo(to);
    }
    void On(const std::string& event, Handler handler) override {
        registrations.push_back(event);
        if (real_) real_->On(event, handler);
        handlers[event] = std::move(handler);
    }
    std::string Address() const override { return real_ ? real_->Address() : address; }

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

private:
    std::shared_ptr<SocketIOLink> real_;
};
