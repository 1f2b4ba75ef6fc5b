#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "DefaultContent.h"
#include "LinkRecorder.h"
#include "SampleRecords.h"
#include "TempDir.h"
#include "TickWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/services/DateTime.h"
#include "engine/services/FixedClock.h"
#include "engine/ui/InputField.h"
#include "gamestate/ManagerData.h"
#include "net/NetworkCommunication.h"
#include "net/SessionSettings.h"
#include "shell/ManagerSettings.h"
#include "state/ContentPack.h"
#include "ui/ManagerCanvas.h"
#include "world/player/LocalPlayerData.h"
#include "world/player/LocalPlayerMovement.h"

class SyncCharacter;

// A widget's text in each language the interface switches between.
struct LabelCase {
    std::string path;  // from the scene root
    std::string ru, en, pt;
};

// The game scene built by the scene builder over a fresh data directory, with a fixed UTC clock, a
// seeded random source and the engine's process-wide state at its start values. Preferences and
// credentials may be seeded before the scene is built:
//  - `Start()` puts `link` (a recorder) in place of the connection and runs the first frame, where
//    the managers start;
//  - `StartOnline(port)` makes `link` deliver through the scene's real Socket.IO client, pointed at
//    a server on 127.0.0.1;
//  - `Build()` keeps the scene's own client, idle (nothing talks to a server), and runs no frame.
class GameSceneTest : public ::testing::Test {
protected:
    using Json = nlohmann::ordered_json;

    static engine::DateTime DefaultNow();

    GameSceneTest();
    ~GameSceneTest() override;

    // Points the process-wide preferences and credentials at `dir` (again), as a new run would.
    void OpenStores();
    // Builds the scene; with `firstFrame` also runs the first frame (the managers' start-up).
    void Start(bool firstFrame = true);
    void StartOnline(int port);
    void Build();

    void Frame(float dt = 1.0f / 60.0f);
    // Whole frames of 1/60 s covering `seconds` of game (and driven real) time.
    void RunFor(float seconds);
    // One frame long enough for exactly one tick.
    void Tick() { Frame(1.01f); }
    // Frames of 1 ms of game time, with a pause of wall time between them, until `done` holds or
    // `timeout` of wall time passes; the network threads deliver meanwhile.
    bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(30));
    // Hands a server message to its registered handler (recorder mode).
    bool Deliver(const std::string& event, const Json& message);

    ManagerData& data() const { return *ManagerData::instance; }
    ManagerCanvas& canvas() const { return *ManagerCanvas::instance; }
    NetworkCommunication& network() const { return *NetworkCommunication::instance; }
    LocalPlayerData& live() const { return *LocalPlayerData::instance; }
    LocalPlayerMovement& player() const { return *LocalPlayerMovement::instance; }
    CustomComponents::Character& character() const { return *data().selectedCharacter; }

    // An object by its path from the scene root, inactive ones included; fails the test when missing.
    engine::GameObject* Object(const std::string& path) const;
    bool Shown(const std::string& path) const;
    bool Shown(const engine::Ref<engine::GameObject>& object) const;
    // The text of the widget at `path` from the scene root, inactive ones included.
    std::string TextAt(const std::string& path) const;
    // Clicks the button at `path` from the scene root as a user would.
    void Tap(const std::string& path) const;
    void Type(const engine::Ref<engine::InputField>& input, const std::string& text) const;
    // The message box's text, "" while it is hidden.
    std::string MessageShown() const;
    void DismissMessage() const;
    // Button sounds played on the interface channel (channel 0).
    size_t ButtonSounds() const;
    void SetLanguage(Language language) const { ManagerSettings::instance->language = language; }
    // Checks every case as the scene starts (no language chosen yet), then after choosing English,
    // Portuguese and Russian in turn as the language buttons do.
    void ExpectLabels(const std::vector<LabelCase>& cases) const;
    void Connected(bool connected) const {
        link->connected = connected;
        data().server_connected = connected;
    }

    // Puts a character in the world as world entry does (a fresh one when null).
    void EnterWorld(std::shared_ptr<CustomComponents::Character> c = nullptr);
    // A character in the world: selected and played.
    std::shared_ptr<CustomComponents::Character> EnterWorldAs(const std::string& name);
    // A flat navmesh around the origin, for the avatars to walk on.
    void AddGround();
    // The avatars of other players, in creation order.
    std::vector<SyncCharacter*> Avatars() const;
    SyncCharacter* Avatar(const std::string& name) const;

    TempDir dir;
    engine::FixedClock* clock = nullptr;  // owned by the process clock
    std::unique_ptr<engine::Scene> scene;
    std::shared_ptr<LinkRecorder> link = std::make_shared<LinkRecorder>();
    SessionSettings savedSettings = SessionSettings::Current();
};

// The game scene started at construction, for the tests of the one-second tick.
class TickTest : public GameSceneTest {
protected:
    // No server answers these tests, as none listens where the scene's own client would connect.
    TickTest() {
        link->connected = false;
        Start();
    }

    // A definition of the default pack by id; fails the test when missing.
    ItemDataRef Item(int id) const;
    BuffDataRef Buff(int id) const;
    // An active buff with a shown icon made from the buff icon template.
    std::shared_ptr<CustomComponents::Buff> AddBuff(const BuffDataRef& definition, float seconds);
    std::string Label(const CustomComponents::Buff& buff) const;
};
