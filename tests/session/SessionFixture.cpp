/*
 * Drives a game scene frame by frame under a pinned clock and a fresh data directory. The
 * constructor installs process-wide state (clock, time, preferences, credentials) and the
 * destructor takes it down, so a scene may exist only between the two. One of the two start
 * methods must run first: each builds the scene and runs one frame. The frame, world and avatar
 * helpers then dereference that scene or its singletons without a null check. Server messages come
 * in through the recorder, or over a real connection while frames are pumped.
 */
#include "SessionFixture.h"

#include "DefaultContent.h"

#include <thread>

#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshWorld.h"
#include "engine/services/Clock.h"
#include "engine/storage/Credentials.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "net/SyncCharacter.h"
#include "scene/GameScene.h"
#include "state/ContentLoader.h"
#include "world/player/LocalPlayerMovement.h"

engine::DateTime SessionTest::DefaultNow() { return *engine::DateTime::FromParts(2026, 3, 14, 15, 9, 26); }

SessionTest::SessionTest() {
    auto fixed = std::make_unique<engine::FixedClock>(DefaultNow());
    // The raw pointer is taken before the move, because the unique_ptr is empty afterwards. It
    // stays valid only as long as this clock is the installed one.
    clock = fixed.get();
    engine::Clock::Set(std::move(fixed));
    engine::Time::Reset();
    engine::Prefs::Open(dir.str());
    engine::Credentials::Open(dir.str());
}

SessionTest::~SessionTest() {
    // The scene is destroyed first, while the preferences and the fixed clock are still in place
    // for its components.
    scene.reset();
    engine::Prefs::Close();
    engine::Clock::Set(nullptr);
    engine::Time::Reset();
    SessionSettings::Current() = savedSettings;
}

void SessionTest::Start() {
    // Without this reset the assignment below would construct the new scene while the old one is
    // still alive.
    scene.reset();
    engine::Time::Reset();
    scene = std::make_unique<engine::Scene>();
    GameScene::Build(*scene, DefaultContent());
    // The instance exists only once the scene is built, and the recorder has to be in place before
    // the first frame runs.
    NetworkCommunication::instance->socket = link;
    Frame();
}

void SessionTest::StartOnline(int port) {
    SessionSettings::Current().authorizationServer = "127.0.0.1:" + std::to_string(port);
    scene.reset();
    engine::Time::Reset();
    scene = std::make_unique<engine::Scene>();
    GameScene::Build(*scene, DefaultContent());
    Frame();
}

void SessionTest::Frame(float dt) { scene->RunFrame(dt); }

void SessionTest::RunFor(float seconds) {
    // Rounds to the nearest whole frame: 0.5 s gives 30 frames, 0.01 s gives 1, and 0.005 s gives
    // none.
    const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
    for (int i = 0; i < frames; ++i) Frame();
}

bool SessionTest::PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        Frame(0.001f);
        // The condition is tested after a frame and before the deadline, so even a zero timeout
        // runs one frame and a late success still counts.
        if (done()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

bool SessionTest::Deliver(const std::string& event, const Json& message) { return link->Deliver(event, message); }

std::shared_ptr<CustomComponents::Character> SessionTest::EnterWorldAs(const std::string& name) {
    auto character = std::make_shared<CustomComponents::Character>(name, "skin_01");
    data().selectedCharacter = character;
    // Without a player in the scene only the selection is set.
    if (LocalPlayerMovement* player = LocalPlayerMovement::instance.get()) player->character = character;
    return character;
}

void SessionTest::AddGround() {
    auto& world = scene->GetOrAddSystem<engine::NavMeshWorld>();
    world.AddGroundRect({0, 0, 0}, 200, 200);
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_TRUE(world.Build());
}

std::vector<SyncCharacter*> SessionTest::Avatars() const {
    std::vector<SyncCharacter*> avatars;
    engine::Transform* parent = data().transformPlayerParent->transform();
    // Counting starts at 1, so the parent's first child is never reported as another player's
    // avatar.
    for (int i = 1; i < parent->childCount(); ++i)
        if (auto* avatar = parent->GetChild(i)->gameObject()->GetComponent<SyncCharacter>()) avatars.push_back(avatar);
    return avatars;
}

SyncCharacter* SessionTest::Avatar(const std::string& name) const {
    // Avatars that have no character yet are passed over, and of two with the same name the
    // earlier child wins.
    for (SyncCharacter* avatar : Avatars())
        if (avatar->character && avatar->character->name == name) return avatar;
    return nullptr;
}

bool SessionTest::Shown(const engine::Ref<engine::GameObject>& object) const {
    const engine::GameObject* o = object.get();
    return o && o->activeInHierarchy();
}

// Every value is a string, numbers included, and the ordered object keeps the keys in the order
// written here.
nlohmann::ordered_json CharacterRecordJson(const std::string& name) {
    nlohmann::ordered_json r = nlohmann::ordered_json::object();
    r["name"] = name;
    r["skin"] = "skin_02";
    r["equip"] = {{"armor", "2001"}, {"head", "2002"}, {"boots", "2003"},
                  {"gloves", "2004"}, {"pants", "2005"}, {"sword", "2006"}};
    r["inventoryMain"] = "";
    r["buyedVault"] = "2";
    r["hair"] = "3";
    r["beard"] = "1";
    r["hairColor"] = "2";
    r["rubies"] = "40";
    r["gold"] = "7";
    r["silver"] = "99";
    r["bronze"] = "12";
    r["achivementDone"] = "1,2,";
    r["dailyRewardDone"] = "1,";
    r["questsCompleted"] = "100,";
    r["questsActive"] = "101,";
    // Against the fixture's default time of 15:09:26 this is 01:02:03 on the following day, 9 h 52
    // min 37 s ahead.
    r["next_reward_year"] = "2026";
    r["next_reward_month"] = "3";
    r["next_reward_day"] = "15";
    r["next_reward_hour"] = "1";
    r["next_reward_minute"] = "2";
    r["next_reward_second"] = "3";
    r["location"] = "map_03";
    r["currentHealth"] = "-40";
    r["posx"] = "10.5";
    r["posy"] = "0";
    r["posz"] = "-3";
    r["rotx"] = "0";
    r["roty"] = "90";
    r["rotz"] = "0";
    // The last server time is 15:00:00 on the fixture's own day, 9 min 26 s before its default
    // time.
    r["server_data_last_date_year"] = "2026";
    r["server_data_last_date_month"] = "3";
    r["server_data_last_date_day"] = "14";
    r["server_data_last_date_hour"] = "15";
    r["server_data_last_date_minute"] = "0";
    r["server_data_last_date_second"] = "0";
    return r;
}
