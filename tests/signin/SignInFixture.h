#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "TempDir.h"
#include "engine/core/Scene.h"
#include "net/ServerLink.h"
#include "shell/ManagerSettings.h"
#include "gamestate/ManagerData.h"
#include "ui/ManagerCanvas.h"

// Stands in for the connection: keeps what the screens send; its alive test answers `connected`.
class SentMessages final : public ServerLink {
public:
    struct Entry {
        std::string event;
        nlohmann::ordered_json message;
    };
    std::vector<Entry> sent;
    bool connected = true;

    void Emit(std::string_view event, const nlohmann::ordered_json& message) override {
        sent.push_back({std::string(event), message});
    }
    bool IsConnected() const override { return connected; }
    void SwitchTo(const std::string&) override {}

    size_t Count(std::string_view event) const {
        size_t n = 0;
        for (const Entry& e : sent) n += e.event == event;
        return n;
    }
};

// The game scene over a fresh data directory, its connection replaced by `link`. Preferences and
// credentials may be seeded before Start().
class SignInTest : public ::testing::Test {
protected:
    SignInTest();
    ~SignInTest() override;

    void Start();
    void Frame(float dt = 1.0f / 60.0f);
    void RunFor(float seconds);

    void SetLanguage(Language language) const { ManagerSettings::instance->language = language; }
    void Connected(bool connected) const {
        link->connected = connected;
        data().server_connected = connected;
    }
    void Type(const engine::Ref<engine::InputField>& input, const std::string& text) const;
    // The message box's text, "" while it is hidden.
    std::string MessageShown() const;
    void DismissMessage() const;
    // Button sounds played on the interface channel (channel 0).
    size_t ButtonSounds() const;
    bool Shown(const engine::Ref<engine::GameObject>& object) const;

    ManagerData& data() const { return *ManagerData::instance; }
    ManagerCanvas& canvas() const { return *ManagerCanvas::instance; }

    TempDir dir;
    std::unique_ptr<engine::Scene> scene;
    std::shared_ptr<SentMessages> link = std::make_shared<SentMessages>();
};
