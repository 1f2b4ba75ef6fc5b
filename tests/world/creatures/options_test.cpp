/*
 * Checks what a creature's Options do around its life: joining the list of its species at the
 * start, dropping loot into a container, and sinking as a corpse until it is removed. The unit
 * assigned to config is read in the creature's first frame, so the tests fill it in before calling
 * Frame. After that they call Decay or DropLoot directly and look at the manager's lists and at
 * the two parents that receive containers and buttons.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "TickWorld.h"
#include "engine/core/Transform.h"
#include "state/Item.h"
#include "world/creatures/Bandit.h"
#include "world/creatures/Bear.h"
#include "world/creatures/Boar.h"
#include "world/creatures/Deer.h"
#include "world/creatures/Rabbit.h"
#include "world/creatures/Wolf.h"
#include "world/interaction/InteractiveLootZone.h"
#include "world/interaction/LootData.h"

namespace {

class OptionsTest : public TickTest {
protected:
    void SetUp() override { EnterWorld(); }

    // A wolf-bodied creature whose unit has `decay`, started (registered) by one frame.
    Options& Started(float decay) {
        // The decay must be in the unit before the frame below, since the start copies it into the
        // Options; later changes to the unit are not what Decay counts down.
        auto unit = tickworld::CreatureUnit("Wolf", "unit_wolf");
        unit->decay = decay;
        // The drop tests rely on this place, (3, 0, 4), to tell the creature's position from its
        // spawn point's.
        Wolf* wolf = tickworld::AddCreature<Wolf>(*scene, unit, {3, 0, 4});
        Frame();
        return *wolf->options;
    }
};

// A call takes 0.5 from the decay and lowers the body by 0.01. Twenty calls bring 10 to 0 and y to
// -0.20; zero still keeps the corpse, and the next call goes below it.
TEST_F(OptionsTest, ACorpseWithDecayTenSinksTwentyTimesAndGoesOnTheTwentyFirstCall) {
    Options& corpse = Started(10);
    EXPECT_FLOAT_EQ(corpse.decay, 10);
    // The reference turns false once the object is destroyed, so it can be tested after the corpse
    // and its Options are gone.
    engine::Ref<engine::GameObject> body = corpse.gameObject();
    for (int call = 1; call <= 20; ++call) corpse.Decay();
    ASSERT_TRUE(body);
    EXPECT_NEAR(body->transform()->position().y, -0.20f, 1e-4f);
    EXPECT_FLOAT_EQ(corpse.decay, 0);
    corpse.Decay();
    // A frame runs before the check so that the removal has taken effect.
    Frame();
    EXPECT_FALSE(body) << "the 21st call leaves -0.5 and removes the corpse";
}

// Starting from 0, the first call already leaves -0.5, which is below zero.
TEST_F(OptionsTest, ACorpseWithoutDecayGoesOnTheFirstCall) {
    Options& corpse = Started(0);
    engine::Ref<engine::GameObject> body = corpse.gameObject();
    corpse.Decay();
    Frame();
    EXPECT_FALSE(body);
}

// One row of the species table: the name put in the unit, how to add the behaviour, how to read
// the length of its list, and the family expected after the start.
struct Registration {
    std::string name;
    std::function<void(engine::GameObject&)> addSpecies;
    std::function<size_t(ManagerData&)> listed;
    UnitFamily family;
};

// Wraps the species type in a plain function value, so that rows for different species fit in one
// vector.
template <typename Species>
std::function<void(engine::GameObject&)> Add() {
    return [](engine::GameObject& body) { body.AddComponent<Species>(); };
}

TEST_F(OptionsTest, AUnitJoinsTheListOfTheSpeciesItsNameSpellsExactly) {
    const std::vector<Registration> cases = {
        {"Rabbit", Add<Rabbit>(), [](ManagerData& d) { return d.allRabbits.size(); }, UnitFamily::Rabbit},
        {"Bear", Add<Bear>(), [](ManagerData& d) { return d.allBears.size(); }, UnitFamily::Bear},
        {"Deer", Add<Deer>(), [](ManagerData& d) { return d.allDeers.size(); }, UnitFamily::Deer},
        {"Wolf", Add<Wolf>(), [](ManagerData& d) { return d.allWolves.size(); }, UnitFamily::Wolf},
        {"Boar", Add<Boar>(), [](ManagerData& d) { return d.allBoars.size(); }, UnitFamily::Boar},
        {"Bandit", Add<Bandit>(), [](ManagerData& d) { return d.allBandits.size(); }, UnitFamily::Bandit},
    };
    for (const Registration& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one world, so the test compares with the length before and not with a
        // fixed number.
        const size_t before = c.listed(data());
        engine::GameObject* body = scene->CreateObject(c.name);
        auto* options = body->AddComponent<Options>();
        c.addSpecies(*body);
        auto unit = tickworld::CreatureUnit(c.name, "unit");
        unit->decay = 15;
        options->config = unit;
        // The family starts out wrong on purpose: Bandit for the other species, Wolf for the
        // bandit. A right value afterwards can then come just from the start.
        options->family = UnitFamily::Bandit == c.family ? UnitFamily::Wolf : UnitFamily::Bandit;
        Frame();
        EXPECT_EQ(c.listed(data()), before + 1);
        EXPECT_EQ(options->family, c.family);
        EXPECT_EQ(options->skin.get(), body);
        EXPECT_EQ(options->ai.get(), body->GetComponent<IEnemyBehaviour>());
        EXPECT_FLOAT_EQ(options->decay, 15);
    }
}

// The body carries a Wolf component in all the cases, so the unit's name decides the list and not
// the behaviour. Case, a trailing space or a plural is enough to miss it.
TEST_F(OptionsTest, ANameSpelledOtherwiseJoinsNoListAndKeepsTheTemplatesFamily) {
    for (const std::string name : {"wolf", "Wolf ", "Wolves", ""}) {
        SCOPED_TRACE(name);
        const size_t before = data().allWolves.size();
        engine::GameObject* body = scene->CreateObject("odd");
        auto* options = body->AddComponent<Options>();
        body->AddComponent<Wolf>();
        auto unit = tickworld::CreatureUnit(name, "unit");
        unit->decay = 7;
        options->config = unit;
        // Deer matches neither the Wolf component nor the name, so an overwritten family would be
        // noticed.
        options->family = UnitFamily::Deer;
        Frame();
        EXPECT_EQ(data().allWolves.size(), before);
        EXPECT_EQ(options->family, UnitFamily::Deer);
        EXPECT_FLOAT_EQ(options->decay, 7) << "the corpse time is taken whatever the name";
    }
}

class DropLootTest : public OptionsTest {
protected:
    void SetUp() override {
        // The world has to be entered first, because the parents below are created in its scene.
        OptionsTest::SetUp();
        data().lootParent = scene->CreateObject("lootParent")->transform();
        data().lootInteractiveZoneParent = scene->CreateObject("zoneParent")->transform();
    }
    static size_t Children(const engine::Ref<engine::Transform>& parent) { return parent->childCount(); }
};

TEST_F(DropLootTest, TheContainerHoldsTheCreaturesOwnListAtTheCreature) {
    Options& creature = Started(10);
    SpawnPoint* point = tickworld::AddSpawnPoint(*scene, creature.config, {1, 0, 1});
    // The container keeps this link to the creature's spawn point, although it lies at the
    // creature's own place.
    creature.spawnPoint = point->gameObject();
    auto item = std::make_shared<::Item>();
    creature.loot->push_back(item);

    creature.DropLoot();

    ASSERT_EQ(Children(data().lootParent), 1u);
    ASSERT_EQ(Children(data().lootInteractiveZoneParent), 1u);
    engine::GameObject* box = data().lootParent->GetChild(0)->gameObject();
    auto* container = box->GetComponent<LootData>();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->parent.get(), point);
    const engine::Vector3 at = box->transform()->position();
    // x 3 and z 4 are the creature's place; the spawn point stands at (1, 0, 1).
    EXPECT_FLOAT_EQ(at.x, 3);
    EXPECT_FLOAT_EQ(at.z, 4);
    auto* zone = data().lootInteractiveZoneParent->GetChild(0)->gameObject()->GetComponent<InteractiveLootZone>();
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->lootData.get(), container);
    EXPECT_TRUE(zone->isActive);

    // DropList and the creature's loot point to one list, so emptying it through the container
    // empties it for the creature too.
    container->DropList->clear();  // the player takes the item
    EXPECT_TRUE(creature.loot->empty()) << "one list, not a copy";
}

// The creature starts with no items and none are added, so DropLoot must leave both parents
// without children.
TEST_F(DropLootTest, NothingRolledDropsNeitherContainerNorButton) {
    Options& creature = Started(10);
    creature.DropLoot();
    EXPECT_EQ(Children(data().lootParent), 0u);
    EXPECT_EQ(Children(data().lootInteractiveZoneParent), 0u);
}

}  // namespace
