/*
 * Checks how deer and rabbits die, drop loot and flee. SetUp prepares a world with ground and a
 * loot parent, and Prey adds a started creature at the origin with one item. UpdateData is the
 * slower tick that measures the player's distance and adds tiredness; Update then acts on those
 * values, so the tests call them in that order. Unlike the bear, prey dies inside TakeDamage,
 * without waiting for a tick.
 */
#include <memory>
#include <string>

#include "GameSceneFixture.h"
#include "TickWorld.h"
#include "engine/core/Transform.h"
#include "state/Item.h"
#include "state/UnitData.h"
#include "world/creatures/Deer.h"
#include "world/creatures/Rabbit.h"

namespace {

class PreyTest : public TickTest {
protected:
    void SetUp() override {
        EnterWorld();
        AddGround();
        data().lootParent = scene->CreateObject("lootParent")->transform();
        // At 30 the player is outside the prey's radius of 8 but inside the active range of 40, so
        // nothing flees before a test moves the player.
        tickworld::PlacePlayer({30, 0, 0});
    }

    // A started prey of `Species` at the origin with one item of loot.
    template <typename Species>
    Species* Prey(const std::string& name, float health = 100) {
        auto unit = tickworld::CreatureUnit(name, "unit_" + name);
        unit->id = 41;
        unit->health = health;
        unit->radius = 8;
        unit->walkSpeed = 1;
        unit->runSpeed = 5;
        Species* prey = tickworld::AddCreature<Species>(*scene, unit, {});
        Frame();
        // With this item in the list, a missing container means that the kill was too hard and not
        // that there was nothing to drop.
        prey->options->loot->push_back(std::make_shared<::Item>());
        return prey;
    }

    size_t Containers() const { return data().lootParent->childCount(); }
};

struct FloorCase {
    std::string species;
    float blow;  // on 100 health
    bool drops;
};

// Loot depends on the health left after the blow, which must stay above -200 for a deer and -500
// for a rabbit. For example, 100 - 299 = -199 drops and 100 - 300 = -200 does not.
TEST_F(PreyTest, OnlyADeathAboveItsFloorLeavesLoot) {
    const FloorCase cases[] = {
        {"Deer", 299, true},   {"Deer", 300, false},  {"Deer", 100, true},
        {"Rabbit", 599, true}, {"Rabbit", 600, false}, {"Rabbit", 299, true},
    };
    for (const FloorCase& c : cases) {
        SCOPED_TRACE(c.species + " " + std::to_string(c.blow));
        // Containers from earlier cases stay in the scene, so the count is compared with its value
        // before the blow.
        const size_t before = Containers();
        IEnemyBehaviour* prey = c.species == "Deer" ? static_cast<IEnemyBehaviour*>(Prey<Deer>("Deer"))
                                                    : static_cast<IEnemyBehaviour*>(Prey<Rabbit>("Rabbit"));
        prey->TakeDamage(c.blow, nullptr);
        EXPECT_TRUE(prey->GetOptions()->isDead);
        EXPECT_EQ(Containers(), before + (c.drops ? 1 : 0));
        prey->TakeDamage(50, nullptr);
        EXPECT_EQ(Containers(), before + (c.drops ? 1 : 0)) << "a second blow on the dead drops nothing more";
    }
}

TEST_F(PreyTest, ADeadDeerLeavesTheDeerListAtOnce) {
    Deer* deer = Prey<Deer>("Deer");
    ASSERT_EQ(data().allDeers.size(), 1u);
    deer->TakeDamage(100, nullptr);
    EXPECT_TRUE(data().allDeers.empty());
    EXPECT_EQ(deer->options->gameObject()->tag, "DeathEnemy");
}

TEST_F(PreyTest, ADeerFleesFromThePlayerWithinItsRadiusAndIsInactiveBeyondForty) {
    Deer* deer = Prey<Deer>("Deer");
    // Just past 40, the limit of activity; 7.9 below is just inside the radius of 8.
    tickworld::PlacePlayer({40.01f, 0, 0});
    deer->UpdateData();
    EXPECT_FALSE(deer->options->isActive);
    tickworld::PlacePlayer({7.9f, 0, 0});
    deer->UpdateData();
    EXPECT_TRUE(deer->options->isActive);
    EXPECT_TRUE(deer->checkDistanseToPlayer);
    // UpdateData has noted that the player is near; this call turns that into running at the
    // unit's run speed, 5.
    deer->Update();
    EXPECT_TRUE(deer->options->isRun);
    EXPECT_FLOAT_EQ(deer->options->agent->speed, 5);
    // The deer started at the origin, so the goal's distance from there is the length of the
    // flight, at most 37.5.
    const float step = engine::Vector3::Distance(deer->moveToPoint, {});
    EXPECT_GT(step, 0);
    EXPECT_LE(step, 25 * 1.5f);
}

// A running tick adds 0.25 of tiredness. Twelve give 3.0, which does not yet stop the rabbit; the
// thirteenth gives 3.25 and does.
TEST_F(PreyTest, ARabbitRunningThirteenTicksRestsEvenWithThePlayerBesideIt) {
    Rabbit* rabbit = Prey<Rabbit>("Rabbit");
    tickworld::PlacePlayer({1, 0, 0});
    // This first pair just starts the run; the rabbit was not running during this tick, so it adds
    // no tiredness.
    rabbit->UpdateData();
    rabbit->Update();
    ASSERT_TRUE(rabbit->options->isRun);
    for (int tick = 1; tick <= 12; ++tick) {
        rabbit->UpdateData();
        rabbit->Update();
        EXPECT_FALSE(rabbit->isRest) << tick;
    }
    rabbit->UpdateData();  // the thirteenth: 3.25 of tiredness
    EXPECT_FLOAT_EQ(rabbit->statRestTimeCurrent, 3.25f);
    rabbit->Update();
    EXPECT_TRUE(rabbit->isRest);
    EXPECT_FALSE(rabbit->options->isRun);
    EXPECT_FLOAT_EQ(rabbit->options->agent->speed, 0);
    // Runs Update alone, since tiredness falls per frame here; the bound of 1000 keeps a rabbit
    // that never recovers from hanging the test.
    for (int frame = 0; frame < 1000 && rabbit->isRest; ++frame) {
        rabbit->Update();
        EXPECT_FALSE(rabbit->options->isRun);
    }
    EXPECT_FALSE(rabbit->isRest) << "the tiredness counts down in game time";
    rabbit->Update();
    EXPECT_TRUE(rabbit->options->isRun) << "rested, it flees again";
}

}  // namespace
