/*
 * Puts the process into a fixed, repeatable state, builds the game scene on it and provides
 * helpers for tick tests. The clock, random seed, storage and templates are process-wide and are
 * set before the scene is built; one frame then lets the managers start. A test calls EnterWorld
 * before AddBuff, because the buff goes to the selected character.
 */
#include "TickFixture.h"

#include "DefaultContent.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/services/Clock.h"
#include "engine/services/DateTime.h"
#include "engine/storage/Credentials.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "scene/GameScene.h"
#include "state/BuffData.h"
#include "state/ContentLoader.h"
#include "ui/BuffInformation.h"
#include "world/map/UnitTemplates.h"

TickTest::TickTest() {
    auto fixed = std::make_unique<engine::FixedClock>(*engine::DateTime::FromParts(2026, 3, 14, 15, 9, 26));
    // The raw pointer is taken before the move hands ownership to the clock; it must not be used
    // once the clock is replaced.
    clock = fixed.get();
    engine::Clock::Set(std::move(fixed));
    engine::Time::Reset();
    engine::Random::Seed(7);
    engine::Prefs::Open(dir.str());
    engine::Credentials::Open(dir.str());
    ManagerData::questManagerUpdate = 0;
    UnitTemplates::Clear();
    scene = std::make_unique<engine::Scene>();
    GameScene::Build(*scene, DefaultContent());
    Frame();  // the managers start
}

TickTest::~TickTest() {
    // The scene goes first, so its objects are destroyed while the clock and preferences are still
    // in place.
    scene.reset();
    UnitTemplates::Clear();
    ManagerData::questManagerUpdate = 0;
    engine::Prefs::Close();
    engine::Clock::Set(nullptr);
    engine::Time::Reset();
}

void TickTest::EnterWorld(std::shared_ptr<CustomComponents::Character> c) {
    if (!c) c = std::make_shared<CustomComponents::Character>("Traveller", DefaultContent().skins.at(0));
    tickworld::EnterWorld(c);
}

ItemDataRef TickTest::Item(int id) const {
    ItemDataRef found = DefaultContent().FindItem(id);
    // EXPECT does not stop the test, so a missing id is reported here and null still reaches the
    // caller.
    EXPECT_TRUE(found) << "no item " << id;
    return found;
}

BuffDataRef TickTest::Buff(int id) const {
    BuffDataRef found = DefaultContent().FindBuff(id);
    EXPECT_TRUE(found) << "no buff " << id;
    return found;
}

std::shared_ptr<CustomComponents::Buff> TickTest::AddBuff(const BuffDataRef& definition, float seconds) {
    auto buff = std::make_shared<CustomComponents::Buff>();
    buff->data = definition;
    buff->id = definition->id;
    buff->count = definition->count;
    buff->icon = definition->icon;
    buff->duratation = seconds;
    buff->gObject = engine::Instantiate(canvas().buffPrefab, canvas().moduleBuffParent->transform());
    character().activeBuffs.push_back(buff);
    return buff;
}

std::string TickTest::Label(const CustomComponents::Buff& buff) const {
    engine::GameObject* icon = buff.gObject.get();
    if (!icon) return "<no icon>";
    auto* info = icon->GetComponent<BuffInformation>();
    return info && info->description ? info->description->text : "<no label>";
}
