/*
 * Drives a bear by hand through its ticks to check its swipe timing, death, calming, wandering and
 * range of activity, then runs a boar and a zombie through blows that do not kill them. AddBear
 * fills in a record, lets the creature start in one frame and hands it back; the tests then call
 * TakeDamage and UpdateData themselves. A blow takes health and provokes at once, while the swipe,
 * chase or death that follows from it shows in the next UpdateData. Positions lie on the z axis
 * with the player at the origin, so a bear's z is its distance.
 */
#include <memory>
#include <vector>

#include "CombatFixture.h"
#include "TickWorld.h"
#include "engine/navigation/NavMeshAgent.h"
#include "state/Progress.h"
#include "world/creatures/Bear.h"
#include "world/creatures/Boar.h"
#include "world/creatures/Zombie.h"

namespace {

class BearTest : public CombatTest {
protected:
    // A bear of 100 health at `at`, set up as at its creation; it joins no list, so only the test
    // gives it its ticks.
    Bear& AddBear(engine::Vector3 at) {
        engine::GameObject* body = scene->CreateObject("bear");
        body->tag = "Enemy";
        body->transform()->SetPosition(at);
        auto* options = body->AddComponent<Options>();
        auto unit = std::make_shared<UnitData>();
        unit->id = 42;
        unit->health = 100;
        unit->energy = 50;
        unit->radius = 9;
        options->config = unit;
        options->family = UnitFamily::Bear;
        body->AddComponent<engine::NavMeshAgent>();
        auto* bear = body->AddComponent<Bear>();
        bear->attackValue = 7;
        // This frame must come after the fields are set: the creature starts in it and takes
        // health 100, energy 50 and radius 9 from the record.
        Step();
        return *bear;
    }
    float PlayerHealth() const { return character().currentHp; }
    // With 100000 health, the few swipes of a test show up as drops without ever bringing the
    // player near death, which would calm the bear.
    void Strong() const {
        character().maxHp = 100000;
        character().currentHp = 100000;
    }
};

TEST_F(BearTest, CreationTakesTheRecordAndArmsTheSwipeCounter) {
    Bear& bear = AddBear({0, 0, 30});
    EXPECT_EQ(bear.health, 100);
    EXPECT_EQ(bear.energy, 50);
    EXPECT_EQ(bear.radiusAgro, 9);
    EXPECT_EQ(bear.statAttackTimeCurrent, 3);
    EXPECT_EQ(bear.statEatingTimeCurrent, 20);
    EXPECT_FALSE(bear.GetOptions()->isDead);
}

TEST_F(BearTest, AHitBeyondItsHealthKillsOnTheNextTickNotAtOnce) {
    tickworld::PlacePlayer({0, 0, 0});
    Bear& bear = AddBear({0, 0, 10});
    data().lootParent = scene->CreateObject("lootParent")->transform();
    // An empty loot list drops no container, so one item is needed for the check at the end.
    bear.GetOptions()->loot->push_back(std::make_shared<::Item>());
    bear.TakeDamage(150, nullptr);
    EXPECT_TRUE(bear.isDamaged);
    EXPECT_FALSE(bear.GetOptions()->isDead);
    // Blows still count while death waits for the tick: 100 - 150 - 5 = -55.
    bear.TakeDamage(5, nullptr);
    EXPECT_EQ(bear.health, -55);
    EXPECT_FALSE(bear.GetOptions()->isDead);

    // Set beforehand so that the test can see the dying tick clear it.
    battle().controlSwapAi = true;
    bear.UpdateData();
    Options& options = *bear.GetOptions();
    EXPECT_TRUE(options.isDead);
    EXPECT_EQ(bear.gameObject()->tag, "DeathEnemy");
    EXPECT_FALSE(bear.enabled());
    EXPECT_FALSE(bear.navMeshA->enabled());
    EXPECT_FALSE(battle().controlSwapAi);
    // The kill is looked up under id 15000, not under the record's own id 42; with no such entry
    // the count stays 0 and the check fails.
    int anyKills = 0;
    for (const auto& kept : data().currentProgress)
        if (kept->achivementType == AchivementType::Kill && kept->id == 15000) anyKills = kept->count;
    EXPECT_EQ(anyKills, 1);
    ASSERT_EQ(data().lootParent->childCount(), 1) << "its rolled loot lies where it died";
    EXPECT_FLOAT_EQ(data().lootParent->GetChild(0)->position().z, 10);
}

// The counter starts at 3 and loses 0.5 a tick. The swipe on tick 1 leaves 2.5, tick 6 reaches 0,
// and one more tick passes before the next swipe on tick 8, which gives the period of seven.
TEST_F(BearTest, TheSwipeCounterAtHalfSecondFramesSwipesEverySeventhTickInReach) {
    Strong();
    tickworld::PlacePlayer({0, 0, 0});
    Bear& bear = AddBear({0, 0, 1.5f});
    Step(0.5f);  // every tick below reads a frame of half a second
    bear.TakeDamage(1, nullptr);
    std::vector<int> swipes;
    for (int tick = 1; tick <= 15; ++tick) {
        const float before = PlayerHealth();
        bear.UpdateData();
        if (PlayerHealth() < before) swipes.push_back(tick);
    }
    EXPECT_EQ(swipes, (std::vector<int>{1, 8, 15}));
    EXPECT_TRUE(bear.GetOptions()->isAttack);
}

TEST_F(BearTest, LeavingReachAndComingBackKeepsTheCounter) {
    Strong();
    tickworld::PlacePlayer({0, 0, 0});
    Bear& bear = AddBear({0, 0, 1.5f});
    Step(0.5f);
    bear.TakeDamage(1, nullptr);
    bear.UpdateData();  // the first swipe: 3 -> 2.5
    // At 5 the player is out of reach, while 1.5 is within it.
    bear.transform()->SetPosition({0, 0, 5});
    bear.UpdateData();  // out of reach: runs, the counter stays
    EXPECT_TRUE(bear.GetOptions()->isRun);
    EXPECT_EQ(bear.statAttackTimeCurrent, 2.5f);
    bear.transform()->SetPosition({0, 0, 1.5f});
    // Taken after the first swipe, so a drop below it could come just from a second one.
    const float before = PlayerHealth();
    bear.UpdateData();
    EXPECT_EQ(PlayerHealth(), before) << "no new swipe";
    // The counter goes on from 2.5 to 2.0; a restart on coming back would have swiped again and
    // left 2.5.
    EXPECT_EQ(bear.statAttackTimeCurrent, 2.0f);
}

TEST_F(BearTest, ADeadPlayerInReachCalmsTheBearUntilItIsHitAgain) {
    tickworld::PlacePlayer({0, 0, 0});
    Bear& bear = AddBear({0, 0, 1.5f});
    bear.TakeDamage(1, nullptr);
    // The flag is raised after the blow, so the tick finds a provoked bear next to a dead player
    // and has to drop both the provocation and the target.
    player().lockDeath = true;
    bear.UpdateData();
    EXPECT_FALSE(bear.isDamaged);
    EXPECT_FALSE(bear.currentTarget);
    EXPECT_TRUE(bear.targetDeath);
    bear.UpdateData();
    EXPECT_FALSE(bear.currentTarget) << "the player's approach alone does not provoke it";

    player().lockDeath = false;
    // At 6 the bear is out of reach, so the renewed chase shows as running and not as a swipe.
    bear.transform()->SetPosition({0, 0, 6});
    bear.TakeDamage(1, nullptr);
    bear.UpdateData();
    EXPECT_EQ(bear.currentTarget.get(), tickworld::PlayerModel());
    EXPECT_TRUE(bear.GetOptions()->isRun);
}

TEST_F(BearTest, BeyondFortyTheBearIsInactiveAndKeepsRunning) {
    tickworld::PlacePlayer({0, 0, 0});
    Bear& bear = AddBear({0, 0, 10});
    bear.TakeDamage(1, nullptr);
    bear.UpdateData();
    EXPECT_TRUE(bear.GetOptions()->isActive);
    EXPECT_TRUE(bear.GetOptions()->isRun);
    // One past the limit of 40. The tick switches the active flag off but leaves the run flag and
    // the old goal, the player's place at the origin, as the former tick set them.
    bear.transform()->SetPosition({0, 0, 41});
    bear.UpdateData();
    EXPECT_FALSE(bear.GetOptions()->isActive);
    EXPECT_TRUE(bear.GetOptions()->isRun);
    EXPECT_EQ(bear.moveToPoint, engine::Vector3(0, 0, 0));
}

TEST_F(BearTest, APeacefulBearWandersOnceItsTimerPassesFifteen) {
    tickworld::PlacePlayer({0, 0, 0});
    Bear& bear = AddBear({0, 0, 10});
    // The timer stands exactly at 15, and the half-second frame carries it past the limit on the
    // next tick.
    bear.statMoveTimeCurrent = 15;
    Step(0.5f);
    // Supplies the two random draws, x first and then z. Added to the bear's place (0, 0, 10),
    // they give the goal (-7.5, 0, 17.5).
    Script({-7.5, 7.5});
    bear.UpdateData();
    EXPECT_TRUE(bear.GetOptions()->isWalk);
    EXPECT_EQ(bear.statMoveTimeCurrent, 0);
    EXPECT_EQ(bear.moveTo, engine::Vector3(-7.5f, 0, 7.5f));
    EXPECT_EQ(bear.moveToPoint, engine::Vector3(-7.5f, 0, 17.5f));
}

TEST_F(BearTest, BoarAndZombieNeverDieAndCountOnlyTheBlow) {
    for (const bool boar : {true, false}) {
        SCOPED_TRACE(boar ? "boar" : "zombie");
        // Both species share one progress list; without clearing it, the zombie's counts would
        // include the boar's.
        data().currentProgress.clear();
        engine::GameObject* body = scene->CreateObject(boar ? "boar" : "zombie");
        auto* options = body->AddComponent<Options>();
        IEnemyBehaviour* species = boar ? static_cast<IEnemyBehaviour*>(body->AddComponent<Boar>())
                                        : static_cast<IEnemyBehaviour*>(body->AddComponent<Zombie>());
        Step();
        EXPECT_EQ(species->GetOptions(), options);
        // 500 damage, a stun and a direct Death call must all leave the creature neither dead nor
        // stunned.
        species->TakeDamage(500, nullptr);
        species->TakeStun();
        species->UpdateData();
        species->Death();
        EXPECT_FALSE(options->isDead);
        EXPECT_FALSE(options->isStun);
        int damage = 0, attacks = 0;
        for (const auto& kept : data().currentProgress) {
            // The damage entry sums the amounts, 500, while the attack entry counts the blows, 1.
            if (kept->achivementType == AchivementType::Damage && kept->id == 777) damage = kept->count;
            if (kept->achivementType == AchivementType::Attack && kept->id == 777) attacks = kept->count;
        }
        EXPECT_EQ(damage, 500);
        EXPECT_EQ(attacks, 1);
    }
}

}  // namespace
