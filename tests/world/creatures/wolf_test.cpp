/*
 * Checks a wolf's bites, hunger, hunting, feeding and death. UpdateData is the tick that chooses a
 * target, drains hunger and counts down the cool-down and the meal; Update is the per-frame step
 * that moves, winds up, bites and pauses. The tests call both by hand, usually in that order, and
 * StepUntil repeats Update until a state is reached. They often set fields such as hunger,
 * isActive or currentTarget directly, to begin in the middle of the behaviour.
 */
#include <memory>
#include <vector>

#include "GameSceneFixture.h"
#include "TickWorld.h"
#include "engine/core/Destroy.h"
#include "engine/core/Transform.h"
#include "state/Item.h"
#include "state/UnitData.h"
#include "world/creatures/Deer.h"
#include "world/creatures/Rabbit.h"
#include "world/creatures/Wolf.h"

namespace {

class WolfTest : public TickTest {
protected:
    void SetUp() override {
        EnterWorld();
        AddGround();
        auto unit = tickworld::CreatureUnit("Wolf", "unit_wolf");
        unit->attack = 5;
        unit->health = 50;
        unit->hunger = 1000;
        unit->walkSpeed = 2;
        unit->runSpeed = 6;
        wolf = tickworld::AddCreature<Wolf>(*scene, unit, {});
        character().currentHp = 100;
        character().currentArmor = 0;
        Frame();  // the wolf starts and registers
        // 900 is above the 500 at which the wolf starts to look for prey, so a test that wants a
        // hunt has to lower it.
        wolf->hunger = 900;
        // 25 is inside the active range of 30 but far out of biting reach.
        tickworld::PlacePlayer({25, 0, 0});
    }

    Options& own() const { return *wolf->options; }

    // A prey of `Species` at `at`, started and listed.
    template <typename Species>
    Species* Prey(const std::string& name, engine::Vector3 at, float health = 100) {
        auto unit = tickworld::CreatureUnit(name, "unit_prey");
        unit->health = health;
        // A radius this small keeps the player well outside it, so the prey has no cause to flee
        // from where the test put it.
        unit->radius = 0.1f;
        Species* prey = tickworld::AddCreature<Species>(*scene, unit, at);
        Frame();
        return prey;
    }

    // Per-frame steps of the wolf alone until `done`, at the last frame's time; false when they never get there.
    template <typename Done>
    bool StepUntil(Done done, int bound = 600) {
        // The condition is tested before each step and once more after the last, so a state
        // reached on the final step still counts.
        for (int i = 0; i < bound; ++i) {
            if (done()) return true;
            wolf->Update();
        }
        return done();
    }

    Wolf* wolf = nullptr;
};

TEST_F(WolfTest, AWindUpBitesThePlayerStillWithinReachAndMissesOneOutOfIt) {
    struct Case {
        float distanceAtTheBite;
        float health;
    };
    // Reach ends at 2.5 inclusive. At 2.5 the bite takes the attack of 5 and leaves 95; at 2.6 the
    // player keeps 100.
    for (const Case c : {Case{2.5f, 95}, Case{2.6f, 100}}) {
        SCOPED_TRACE(c.distanceAtTheBite);
        character().currentHp = 100;
        wolf->attackCooldown = 0;
        tickworld::PlacePlayer({2.5f, 0, 0});
        wolf->UpdateData();
        ASSERT_EQ(wolf->currentTarget.get(), tickworld::PlayerModel());
        wolf->Update();
        ASSERT_TRUE(own().isAttack) << "within reach the wind-up starts";
        // The player moves after the wind-up has begun, so the distance that decides is the one at
        // the bite, not at the start.
        tickworld::PlacePlayer({c.distanceAtTheBite, 0, 0});
        ASSERT_TRUE(StepUntil([&] { return !own().isAttack; }));
        EXPECT_FLOAT_EQ(character().currentHp, c.health);
        EXPECT_TRUE(own().isIdle) << "hit or miss, the wolf pauses";
        EXPECT_FLOAT_EQ(wolf->attackCooldown, 4);
        // The pause must run out here, or the next case would begin with an idle wolf that starts
        // no wind-up.
        ASSERT_TRUE(StepUntil([&] { return !own().isIdle; }));
        wolf->attackCooldown = 0;
        wolf->UpdateData();  // the cool-down of the next case starts from nothing
    }
}

// A bite sets the cool-down to 4 and a tick takes 1, so three ticks leave 1 and the fourth reaches
// 0.
TEST_F(WolfTest, TheFourthTickAfterABiteEndsTheCoolDownAndOnlyThenANewWindUpStarts) {
    tickworld::PlacePlayer({2, 0, 0});
    wolf->UpdateData();
    wolf->Update();
    ASSERT_TRUE(StepUntil([&] { return own().isIdle; }));
    ASSERT_TRUE(StepUntil([&] { return !own().isIdle; }));
    for (int tick = 1; tick <= 3; ++tick) {
        tickworld::PlacePlayer({2, 0, 0});
        wolf->UpdateData();
        wolf->Update();
        EXPECT_FALSE(own().isAttack) << "tick " << tick;
    }
    tickworld::PlacePlayer({2, 0, 0});
    wolf->UpdateData();
    EXPECT_FLOAT_EQ(wolf->attackCooldown, 0);
    wolf->moveToPoint = wolf->transform()->position() + engine::Vector3(20, 0, 0);
    // Update may have moved the wolf, so the player is placed 2 away from where it stands now and
    // not from the origin.
    tickworld::PlacePlayer(wolf->transform()->position() + engine::Vector3(2, 0, 0));
    wolf->Update();
    EXPECT_TRUE(own().isAttack);
}

TEST_F(WolfTest, APlayerBeyondThirtyLeavesTheWolfInactiveAndWithoutTarget) {
    tickworld::PlacePlayer({30.01f, 0, 0});
    // Target and active flag are set first, so that the tick has something to clear.
    wolf->currentTarget = tickworld::PlayerModel();
    own().isActive = true;
    wolf->UpdateData();
    EXPECT_FALSE(own().isActive);
    EXPECT_FALSE(wolf->currentTarget);
    tickworld::PlacePlayer({29.99f, 0, 0});
    wolf->UpdateData();
    EXPECT_TRUE(own().isActive);
}

TEST_F(WolfTest, WithoutATargetEachTickDrainsFiveOfHungerAndBelowTwoHundredItHunts) {
    // 204 - 5 = 199, the first value below the hunting limit of 200.
    wolf->hunger = 204;
    wolf->UpdateData();
    EXPECT_FLOAT_EQ(wolf->hunger, 199);
    EXPECT_TRUE(own().isHunt);
    wolf->currentTarget = tickworld::PlayerModel();
    tickworld::PlacePlayer({5, 0, 0});
    wolf->UpdateData();
    EXPECT_FLOAT_EQ(wolf->hunger, 199) << "no drain while it has a target";
}

TEST_F(WolfTest, HungerBelowFiveHundredLooksForARabbitAndBelowOneHundredForADeerToo) {
    Rabbit* rabbit = Prey<Rabbit>("Rabbit", {6, 0, 0});
    Deer* deer = Prey<Deer>("Deer", {8, 0, 0});
    // 150 lies between the limits: below 500 it looks for a rabbit, but above 100 the deer is
    // passed over although it is close.
    wolf->hunger = 150;
    wolf->CheckHunger();
    ASSERT_EQ(wolf->targets.size(), 1u);
    EXPECT_EQ(wolf->targets[0]->options.get(), rabbit->options.get());
    wolf->CheckHunger();
    EXPECT_EQ(wolf->targets.size(), 1u) << "above 100 a wolf holding prey looks no further";

    wolf->hunger = 90;
    // At 90 the deer is added behind the rabbit, and the order matters, because the target is
    // taken from the front of the list.
    wolf->CheckHunger();
    ASSERT_EQ(wolf->targets.size(), 2u);
    EXPECT_EQ(wolf->targets[1]->options.get(), deer->options.get());
    wolf->CheckHunger();
    EXPECT_EQ(wolf->targets.size(), 2u) << "one deer entry is enough";

    // Entries in the list are not enough; the tick picks a target from them while the wolf is
    // hunting.
    own().isHunt = true;
    tickworld::PlacePlayer({25, 0, 0});
    wolf->UpdateData();
    EXPECT_EQ(wolf->currentTarget.get(), rabbit->gameObject()) << "the oldest entry first";
}

TEST_F(WolfTest, APreyThatNoLongerExistsIsForgottenAndTheWolfSearchesAgain) {
    Rabbit* first = Prey<Rabbit>("Rabbit", {6, 0, 0});
    wolf->hunger = 150;
    wolf->CheckHunger();
    ASSERT_EQ(wolf->targets.size(), 1u);
    own().isHunt = true;
    wolf->UpdateData();
    ASSERT_EQ(wolf->currentTarget.get(), first->gameObject());

    // The entry in targets outlives the rabbit. The frame inside the next Prey call lets the
    // removal take effect before the wolf ticks.
    engine::Destroy(first->gameObject());
    Rabbit* second = Prey<Rabbit>("Rabbit", {9, 0, 0});
    // Put back to a known value, so that the search does not depend on what the frames in between
    // took away.
    wolf->hunger = 150;
    wolf->UpdateData();
    ASSERT_EQ(wolf->targets.size(), 1u) << "the vanished entry is dropped before the search";
    EXPECT_EQ(wolf->targets[0]->options.get(), second->options.get());
    EXPECT_EQ(wolf->currentTarget.get(), second->gameObject());
}

// The attack of 5 becomes 500 against prey, so a rabbit of 600 survives with 100 and the damage
// can be read exactly.
TEST_F(WolfTest, ABiteDealsAHundredTimesTheAttackToPrey) {
    Rabbit* rabbit = Prey<Rabbit>("Rabbit", {2, 0, 0}, 600);
    wolf->currentTarget = rabbit->gameObject();
    // The test makes no UpdateData call of its own here, so it sets the active flag that the tick
    // would otherwise set.
    own().isActive = true;
    wolf->Update();
    ASSERT_TRUE(own().isAttack);
    ASSERT_TRUE(StepUntil([&] { return !own().isAttack; }));
    EXPECT_FLOAT_EQ(rabbit->health, 100);
    EXPECT_FALSE(rabbit->options->isDead);
}

TEST_F(WolfTest, ADeadPreyIsEatenForTwentyTicksThenHowledOverForFourAndForgotten) {
    Rabbit* rabbit = Prey<Rabbit>("Rabbit", {2, 0, 0}, 1);
    // The list entry, the current item and the current target must all name the same rabbit, as
    // they would after a hunt.
    wolf->targets.push_back(std::make_shared<Target>(rabbit->options.get()));
    wolf->currentTargetItem = wolf->targets[0];
    wolf->currentTarget = rabbit->gameObject();
    rabbit->TakeDamage(10, nullptr);
    ASSERT_TRUE(rabbit->options->isDead);
    own().isActive = true;
    // Lowered so that the healing shows; eating brings it back to the unit's 50.
    wolf->health = 10;
    wolf->Update();
    EXPECT_TRUE(wolf->targetDeath);
    EXPECT_FLOAT_EQ(wolf->health, 50) << "eating heals";
    // A tick takes one from the eating counter, so twenty bring it to 0. The target is kept for
    // the howling that follows.
    for (int tick = 1; tick <= 20; ++tick) {
        wolf->UpdateData();
        wolf->Update();
    }
    EXPECT_FLOAT_EQ(wolf->statEatingTimeCurrent, 0);
    EXPECT_FALSE(own().isRun);
    EXPECT_EQ(wolf->currentTarget.get(), rabbit->gameObject()) << "howling over it";
    for (int tick = 1; tick <= 3; ++tick) {
        wolf->UpdateData();
        wolf->Update();
        EXPECT_EQ(wolf->currentTarget.get(), rabbit->gameObject()) << tick;
    }
    // The fourth tick ends the howl and clears both the target and its list entry; an entry left
    // behind would send the wolf back to the same corpse.
    wolf->UpdateData();
    wolf->Update();
    EXPECT_FALSE(wolf->currentTarget);
    EXPECT_TRUE(wolf->targets.empty());
}

TEST_F(WolfTest, AKilledWolfDropsItsLootOnceAndIgnoresFurtherBlows) {
    own().loot->push_back(std::make_shared<::Item>());
    data().lootParent = scene->CreateObject("lootParent")->transform();
    // 50 - 49 = 1 keeps it alive, and the next point kills it within the call.
    wolf->TakeDamage(49, nullptr);
    EXPECT_FALSE(own().isDead);
    wolf->TakeDamage(1, nullptr);
    EXPECT_TRUE(own().isDead);
    EXPECT_EQ(own().gameObject()->tag, "DeathEnemy");
    wolf->TakeDamage(10, nullptr);
    // Health stays at 0 and not -10, so a dead wolf turns the blow away before subtracting.
    EXPECT_FLOAT_EQ(wolf->health, 0);
    EXPECT_EQ(data().lootParent->childCount(), 1u);
}

}  // namespace
