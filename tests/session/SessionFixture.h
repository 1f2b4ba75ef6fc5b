#pragma once

#include "DefaultContent.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "LinkRecorder.h"
#include "support/TempDir.h"
#include "engine/core/Scene.h"
#include "engine/services/DateTime.h"
#include "engine/services/FixedClock.h"
#include "net/NetworkCommunication.h"
#include "net/SessionSettings.h"
#include "state/ContentPack.h"
#include "gamestate/ManagerData.h"
#include "ui/ManagerCanvas.h"

class SyncCharacter;


// A game scene over a fresh data directory with a fixed UTC clock. `Start()` puts a recorder in place
// of the connection; `StartOnline(port)` keeps the real Socket.IO client, pointed at a server on
// 127.0.0.1. Preferences and credentials are seeded before either.
class SessionTest : public ::testing::Test {
protected:
    using Json = nlohmann::ordered_json;

    static engine::DateTime DefaultNow();

    SessionTest();
    ~SessionTest() override;

    void Start();
    void StartOnline(int port);

    void Frame(float dt = 1.0f / 60.0f);
    // Whole frames of 1/60 s covering `seconds` of game (and driven real) time.
    void RunFor(float seconds);
    // Frames of 1 ms of game time, with a pause of wall time between them, until `done` holds or
    // `timeout` of wall time passes; the network threads deliver meanwhile.
    bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(5));

    // Hands a server message to its registered handler (recorder mode).
    bool Deliver(const std::string& event, const Json& message);

    ManagerData& data() const { return *ManagerData::instance; }
    ManagerCanvas& canvas() const { return *ManagerCanvas::instance; }
    NetworkCommunication& network() const { return *NetworkCommunication::instance; }

    // A character in the world: selected and played.
    std::shared_ptr<CustomComponents::Character> EnterWorldAs(const std::string& name);
    // A flat navmesh around the origin, for the avatars to walk on.
    void AddGround();
    // The avatars of other players, in creation order.
    std::vector<SyncCharacter*> Avatars() const;
    SyncCharacter* Avatar(const std::string& name) const;

    bool Shown(const engine::Ref<engine::GameObject>& object) const;

    TempDir dir;
    engine::FixedClock* clock = nullptr;  // owned by the process clock
    std::unique_ptr<engine::Scene> scene;
    std::shared_ptr<LinkRecorder> link = std::make_shared<LinkRecorder>();
    SessionSettings savedSettings = SessionSettings::Current();
};

// A character record of a reply, with every key the sign-in reply may hold.
nlohmann::ordered_json CharacterRecordJson(const std::string& name);
