/*
 * Sets up and tears down the process-wide state that a game scene test runs on, and builds test
 * data for it. The constructor installs the fixed clock and opens the stores, Start builds the
 * scene and puts the recorder in place of the connection, and Frame and RunFor move the game on. A
 * test may seed the stores between construction and Start, and may call Start again to rebuild the
 * scene over the same data directory.
 */
#include "GameStateFixture.h"

#include "DefaultContent.h"

#include "engine/core/Transform.h"
#include "engine/services/Clock.h"
#include "engine/storage/Credentials.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "net/NetworkCommunication.h"
#include "scene/GameScene.h"
#include "state/ContentLoader.h"
#include "state/ItemData.h"

engine::DateTime GameStateTest::DefaultNow() { return *engine::DateTime::FromParts(2026, 3, 14, 15, 9, 26); }

GameStateTest::GameStateTest() {
    auto fixed = std::make_unique<engine::FixedClock>(DefaultNow());
    // The raw pointer is taken before the move hands ownership to the process clock; tests use it
    // to reach the fixed clock afterwards.
    clock = fixed.get();
    engine::Clock::Set(std::move(fixed));
    engine::Time::Reset();
    OpenStores();
}

GameStateTest::~GameStateTest() {
    // The scene goes first, while the preferences and the fixed clock are still in place for
    // anything its objects do as they are destroyed.
    scene.reset();
    engine::Prefs::Close();
    engine::Clock::Set(nullptr);
    engine::Time::Reset();
}

void GameStateTest::OpenStores() {
    engine::Prefs::Open(dir.str());
    engine::Credentials::Open(dir.str());
}

void GameStateTest::Start(bool firstFrame) {
    // The old scene is destroyed before the new one is built, so the two never exist side by side
    // while the managers are reached through static instances.
    scene.reset();
    engine::Time::Reset();
    scene = std::make_unique<engine::Scene>();
    GameScene::Build(*scene, DefaultContent());
    // Set after Build, which has to leave the instance in place, and before the first frame, so
    // that what the managers send at start-up is recorded. The same recorder is kept over a second
    // Start, so its lists go on growing.
    NetworkCommunication::instance->socket = link;
    if (firstFrame) Frame();
}

void GameStateTest::Frame(float dt) { scene->RunFrame(dt); }

void GameStateTest::RunFor(float seconds) {
    // Adding 0.5 rounds to the nearest frame: 0.01 s is 0.6 of a frame and runs one, 0.005 s is
    // 0.3 and runs none.
    const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
    for (int i = 0; i < frames; ++i) Frame();
}

engine::GameObject* GameStateTest::Object(const std::string& path) const {
    for (engine::Transform* root : scene->roots()) {
        const std::string name = root->gameObject()->name;
        if (path == name) return root->gameObject();
        // A prefix test that includes the slash, so "Canvas/Ok" is looked up under the root
        // "Canvas" but not under "Canvas2". If Find comes back empty the loop goes on to the next
        // root, which may have the same name.
        if (path.rfind(name + "/", 0) == 0)
            if (engine::Transform* found = root->Find(path.substr(name.size() + 1))) return found->gameObject();
    }
    ADD_FAILURE() << "no object at " << path;
    return nullptr;
}

bool GameStateTest::Shown(const std::string& path) const {
    engine::GameObject* object = Object(path);
    return object && object->activeInHierarchy();
}

std::shared_ptr<CustomComponents::Character> MakeTravelledCharacter(int n) {
    const ContentPack& content = DefaultContent();
    auto c = std::make_shared<CustomComponents::Character>("Traveller", content.skins.empty() ? "" : content.skins[0]);
    c->location = "map_03";
    c->hair = 2;
    c->beard = 1;
    c->hairColor = 3;
    c->buyedVault = 4;
    c->coinRubies = 40;
    c->coinGold = 7;
    c->coinSilver = 99;
    c->coinBronze = 12;
    c->currentPosition = {10, 2, -5};
    c->lastDailyRewardYear = 2026;
    c->lastDailyRewardMonth = 3;
    c->lastDailyRewardDay = 15;
    c->lastDailyRewardHour = 1;
    c->lastDailyRewardMinute = 2;
    c->lastDailyRewardSecond = 3;
    // The modulo reuses definitions when the pack has fewer than n: with 2 items and n = 3 the
    // indices are 0, 1, 0. A pack without items leaves the quest, reward, purchase and progress
    // lists empty as well.
    for (int i = 0; i < n && !content.items.empty(); ++i) {
        const ItemDataRef& def = content.items[static_cast<size_t>(i) % content.items.size()];
        const int count = 1 + i % 5;
        // The offsets tell the lists apart: for i = 0 the main bag holds 1, the resource bag 2,
        // the consumables 3 and the vault 4.
        c->inventoryMain->push_back(std::make_shared<Item>(def, count));
        c->inventoryResource->push_back(std::make_shared<Item>(def, count + 1));
        c->inventoryEquip->push_back(std::make_shared<Item>(def, 1));
        c->inventoryConsumable->push_back(std::make_shared<Item>(def, count + 2));
        c->inventoryVault->push_back(std::make_shared<Item>(def, count + 3));
        auto mail = std::make_shared<Item>(def, count);
        mail->mailType = static_cast<MailType>(i % 4);
        c->inventoryMail->push_back(mail);
        c->completedQuests.push_back(std::to_string(1000 + i));
        c->activeQuests.push_back(std::to_string(2000 + i));
        c->achivementDone.push_back(i);
        c->dailyRewardDone.push_back(i + 1);
        c->purchase.push_back("gold_" + std::to_string(i));
        auto progress = std::make_shared<Progress>();
        progress->achivementType = AchivementType::Kill;
        progress->id = i;
        progress->count = i * 3;
        c->progress.push_back(progress);
    }
    for (int i = 0; i < n && !content.allBuffs.empty(); ++i) {
        auto buff = std::make_shared<CustomComponents::Buff>();
        buff->data = content.allBuffs[static_cast<size_t>(i) % content.allBuffs.size()];
        buff->id = buff->data->id;
        // Halves are exact in binary floating point, so 30.5, 31.5 and so on can be compared
        // without a tolerance.
        buff->duratation = 30.5f + static_cast<float>(i);
        c->activeBuffs.push_back(buff);
    }
    return c;
}
