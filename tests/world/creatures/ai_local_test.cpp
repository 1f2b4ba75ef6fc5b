/*
 * Tests AILocal, a fighter tied to a home object, through its energy, blows, stuns, aggro, return
 * home and decay. AddFighter builds it with round figures; a test then sets fields directly, calls
 * Attack, TakeDamage or TakeStun and lets time pass. Aggro, the return home and the corpse's decay
 * are checked by physics steps of 0.02 s, the stun and the swing's hit window over frames. Random
 * results come from Script, which must be filled before the step or call that draws.
 */
#include <string>

#include "CombatFixture.h"
#include "TickWorld.h"
#include "engine/core/Ref.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "state/Item.h"
#include "world/interaction/LootData.h"
#include "state/Progress.h"
#include "world/creatures/AILocal.h"

namespace {

class AILocalTest : public CombatTest {
protected:
    // A fighter under a home object at the origin, `offset` from it.
    AILocal& AddFighter(engine::Vector3 offset) {
        home = scene->CreateObject("home");
        engine::GameObject* body = scene->CreateObject("local fighter", home->transform());
        body->transform()->SetLocalPosition(offset);
        body->AddComponent<engine::NavMeshAgent>();
        body->AddComponent<engine::Animator>(FighterController());
        auto* fighter = body->AddComponent<AILocal>();
        fighter->spawnPoint = home;
        // Other durations derive from this: a plain recoil lasts a twelfth of it, 0.1 s, and a
        // recoil out of a broken-off swing lasts the whole 1.2 s.
        fighter->timeEvade = 1.2f;
        fighter->statHp = 10;
        fighter->hips = scene->CreateObject("hips", body->transform());
        fighter->hips->AddComponent<engine::BoxCollider>();
        fighter->attackCollider = scene->CreateObject("sword", body->transform());
        fighter->attackCollider->SetActive(false);
        fighter->orientation[0] = scene->CreateObject("lunge", body->transform());
        fighter->orientation[1] = scene->CreateObject("slide", body->transform());
        // The first step runs before the fighter is returned, so what a test sets afterwards is
        // not part of its start.
        Step();
        return *fighter;
    }
    // An aggressive unit with an aggro radius of 10 and an aggro time of 0.05 s, and the player's
    // object `away` from the fighter's home.
    void Aggressive(AILocal& fighter, engine::Vector3 away) {
        auto unit = std::make_shared<UnitData>();
        unit->typeUnit = UnitType::Agressive;
        fighter.data = unit;
        fighter.agroRadius = 10;
        fighter.agroTimer = 0.05f;
        fighter.statFollowTime = 100;
        player().gameObject()->transform()->SetPosition(away);
    }
    // Exactly one physics step of 0.02 s.
    void PhysicsStep() { Step(0.02f); }
    int Damage() const {
        for (const auto& kept : data().currentProgress)
            if (kept->achivementType == AchivementType::Damage && kept->id == 777) return kept->count;
        return 0;
    }
    // Home of the latest fighter; another AddFighter call replaces it, while earlier fighters keep
    // theirs in spawnPoint.
    engine::GameObject* home = nullptr;
};

TEST_F(AILocalTest, ASwingNeedsMoreThanSeventeenEnergyAndCostsSeventeen) {
    struct Case {
        float energy;
        bool swings;
        float left;
    };
    // 17 is not more than 17, so the swing is refused and nothing is paid; 17.5 pays 17 and keeps
    // 0.5.
    for (const Case& c : {Case{17, false, 17}, Case{17.5f, true, 0.5f}}) {
        SCOPED_TRACE(c.energy);
        AILocal& fighter = AddFighter({5, 0, 0});
        fighter.statCurrentEnergy = c.energy;
        fighter.Attack();
        EXPECT_EQ(fighter.lockAttack, c.swings);
        EXPECT_EQ(fighter.statCurrentEnergy, c.left);
    }
}

TEST_F(AILocalTest, ABlowLeavingExactlyZeroRecoilsAndTheNextKills) {
    AILocal& fighter = AddFighter({5, 0, 0});
    engine::GameObject* attacker = tickworld::PlayerModel();
    // 10 health less 10 leaves exactly 0, which still counts as alive; the later blow of 1 takes
    // it below zero and kills.
    fighter.TakeDamage(10, attacker);
    EXPECT_FALSE(fighter.lockDeath);
    EXPECT_TRUE(fighter.lockDamage);
    EXPECT_FLOAT_EQ(fighter.timeEvadeCurrent, 0.1f);
    EXPECT_EQ(fighter.lastWhoHitMe.get(), attacker);
    EXPECT_EQ(Damage(), 10);

    fighter.decayTime = 100;  // the corpse stays through the tag swap
    fighter.TakeDamage(1, attacker);
    EXPECT_TRUE(fighter.lockDeath);
    EXPECT_EQ(Damage(), 11);
    EXPECT_FALSE(fighter.GetComponent<engine::NavMeshAgent>()->enabled());
    // The tag changes between 1.4 and 1.6 s after death, on the body and on the hips.
    RunFor(1.4f);
    EXPECT_NE(fighter.gameObject()->tag, "DeathEnemy");
    RunFor(0.2f);
    EXPECT_EQ(fighter.gameObject()->tag, "DeathEnemy");
    EXPECT_EQ(fighter.hips->tag, "DeathEnemy");
}

TEST_F(AILocalTest, ABrokenOffSwingCoolsDownLongerAndRecoilsForTheWholeEvadeTime) {
    AILocal& fighter = AddFighter({5, 0, 0});
    fighter.Attack();
    // Breaking off the swing draws the new cool-down, so the script has to be ready before the
    // blow.
    Script({1.25});
    fighter.TakeDamage(3, tickworld::PlayerModel());
    EXPECT_FALSE(fighter.lockAttack);
    EXPECT_EQ(fighter.attackCooldown, 1.25f);
    EXPECT_EQ(fighter.timeEvadeCurrent, 1.2f);
}

TEST_F(AILocalTest, AReturningFighterSnapsHomeWithinOnePointEightFive) {
    // 1.9 lies just outside the snapping distance of 1.85 and 1.8 just inside, where the local
    // position becomes exactly zero and the return ends.
    AILocal& fighter = AddFighter({1.9f, 0, 0});
    fighter.npcReturn = true;
    PhysicsStep();
    EXPECT_TRUE(fighter.npcReturn);
    EXPECT_FLOAT_EQ(fighter.returnDistance, 1.9f);
    fighter.transform()->SetLocalPosition({1.8f, 0, 0});
    PhysicsStep();
    EXPECT_FALSE(fighter.npcReturn);
    EXPECT_EQ(fighter.transform()->localPosition(), engine::Vector3(0, 0, 0));
}

TEST_F(AILocalTest, TheCorpseSinksBelowFiftyAndGoesBelowZero) {
    AILocal& fighter = AddFighter({5, 0, 0});
    fighter.TakeDamage(20, nullptr);
    // One step brings 50.03 to 50.01, the next to 49.99, and that second step is the first to
    // lower the body, by 0.001.
    fighter.decayTime = 50.03f;
    PhysicsStep();
    EXPECT_EQ(fighter.transform()->position().y, 0) << "50.01 is not below 50";
    PhysicsStep();
    EXPECT_NEAR(fighter.transform()->position().y, -0.001f, 1e-6f);

    AILocal& gone = AddFighter({9, 0, 0});
    gone.TakeDamage(20, nullptr);
    // 0.01 less one step of 0.02 is below zero, so the body is removed; the Ref then tests false,
    // where a plain pointer would dangle.
    gone.decayTime = 0.01f;
    engine::Ref<engine::GameObject> body = gone.gameObject();
    PhysicsStep();
    Step();
    EXPECT_FALSE(body);
}

TEST_F(AILocalTest, ItBuildsAggroByThePhysicsStepOnAPlayerTaggedOnline) {
    AILocal& fighter = AddFighter({0, 0, 0});
    Aggressive(fighter, {3, 0, 0});
    PhysicsStep();
    PhysicsStep();
    EXPECT_NEAR(fighter.agroCurrentTime, 0.04f, 1e-5f);
    EXPECT_EQ(fighter.aiAnimator->GetTriggerCount("inaim"), 1) << "0.04 is within 0.02 of 0.05";
    EXPECT_EQ(fighter.role, CustomComponents::AIRole::Afk);
    // The third step brings the counter to 0.06, past 0.05: the fighter takes the role, joins the
    // battle list and gets its target.
    PhysicsStep();
    EXPECT_EQ(fighter.role, CustomComponents::AIRole::Fighter);
    ASSERT_EQ(battle().aiList.size(), 1u);
    EXPECT_EQ(battle().aiList[0].get(), fighter.gameObject());
    EXPECT_EQ(fighter.aTarget.get(), tickworld::PlayerModel());

    // Beyond its radius the counter keeps what it has.
    player().gameObject()->transform()->SetPosition({30, 0, 0});
    PhysicsStep();
    EXPECT_NEAR(fighter.agroCurrentTime, 0.06f, 1e-5f);
}

TEST_F(AILocalTest, NoAggroOnAPlayerNotTaggedOnlineNorWhileReturningHome) {
    AILocal& fighter = AddFighter({0, 0, 0});
    Aggressive(fighter, {3, 0, 0});
    const std::string tag = player().gameObject()->tag;
    player().gameObject()->tag = "Untagged";
    // Five steps make 0.1 s, twice the aggro time, so it is the tag that holds the fighter back.
    for (int i = 0; i < 5; ++i) PhysicsStep();
    EXPECT_EQ(fighter.agroCurrentTime, 0);
    EXPECT_EQ(fighter.role, CustomComponents::AIRole::Afk);

    player().gameObject()->tag = tag;
    PhysicsStep();
    EXPECT_NEAR(fighter.agroCurrentTime, 0.02f, 1e-5f);
    fighter.npcReturn = true;
    // The fighter stands at its old home and would snap back at once; a home 40 away keeps the
    // return going during the step.
    fighter.spawnPoint = scene->CreateObject("far home");
    fighter.spawnPoint->transform()->SetPosition({0, 0, 40});
    PhysicsStep();
    EXPECT_EQ(fighter.agroCurrentTime, 0) << "a return home clears the counter";
    EXPECT_TRUE(fighter.npcReturn);
    EXPECT_TRUE(battle().aiList.empty());
}

TEST_F(AILocalTest, ItsStunLastsFourPointSevenSecondsOfFrameTime) {
    AILocal& fighter = AddFighter({5, 0, 0});
    fighter.TakeStun();
    EXPECT_EQ(fighter.statCurrentEnergy, 0);
    EXPECT_TRUE(fighter.stunned);
    // 4.65 s is short of 4.7 and 4.75 s is past it, so the two checks enclose the end of the stun.
    RunFor(4.65f);
    EXPECT_TRUE(fighter.stunned);
    RunFor(0.1f);
    EXPECT_FALSE(fighter.stunned);
    EXPECT_FALSE(fighter.aiAnimator->GetBool("stun"));
}

TEST_F(AILocalTest, ItsHitWindowSwitchesTheSwordOnEveryFrameFromPointEightToPointNine) {
    AILocal& fighter = AddFighter({5, 0, 0});
    fighter.Attack();
    // After 0.8 s the sword is still off: the window opens beyond that mark. The steps then go to
    // 0.825, 0.85, 0.9 and 0.95 s.
    for (int i = 0; i < 16; ++i) Step(0.05f);  // 0.8 s
    EXPECT_FALSE(fighter.attackCollider->activeSelf());
    Step(0.025f);
    EXPECT_TRUE(fighter.attackCollider->activeSelf());
    fighter.attackCollider->SetActive(false);  // as a landed hit leaves it
    Step(0.025f);
    EXPECT_TRUE(fighter.attackCollider->activeSelf()) << "nothing keeps it shut";
    Step(0.05f);  // 0.9 s
    Step(0.05f);
    EXPECT_FALSE(fighter.attackCollider->activeSelf());
}

TEST_F(AILocalTest, AFinishedSwingCoolsDownTwoToThreeSeconds) {
    AILocal& fighter = AddFighter({5, 0, 0});
    fighter.timeEvade = 0.2f;  // a swing of 0.5 s
    fighter.Attack();
    // Scripted after Attack because the draw belongs to the end of the swing; 0.6 s runs past its
    // 0.5 s.
    engine::ScriptedRandomSource* source = Script({2.5});
    RunFor(0.6f);
    EXPECT_EQ(source->Remaining(), 0u);
    EXPECT_FALSE(fighter.lockAttack);
    EXPECT_EQ(fighter.attackCooldown, 2.5f) << "no role yet: nothing cools it down";
}

TEST_F(AILocalTest, ItRecoilsAwayFromTheOneWhoHitIt) {
    AILocal& fighter = AddFighter({5, 0, 0});
    fighter.statHp = 100;
    engine::GameObject* hitter = scene->CreateObject("hitter");
    // The hitter stands at x 7 and the fighter at 5, so away from it means a falling x.
    hitter->transform()->SetPosition({7, 0, 0});
    fighter.TakeDamage(1, hitter);
    EXPECT_EQ(fighter.lastWhoHitMe.get(), hitter);
    Step();
    Step();
    EXPECT_LT(fighter.transform()->position().x, 5);
    RunFor(0.2f);
    EXPECT_FALSE(fighter.lockDamage) << "a recoil lasts a twelfth of the evade time";
    EXPECT_FALSE(fighter.lastWhoHitMe);
}

TEST_F(AILocalTest, DeadItLeavesItsLootUnderItselfAndRecordsNoKill) {
    AILocal& fighter = AddFighter({5, 0, 0});
    fighter.decayTime = 100;
    fighter.DropList->push_back(std::make_shared<::Item>(Item(1), 3));
    // Raised by hand to show that the death sequence lowers it again within 1.6 s; the collider on
    // the hips is off by then too.
    battle().controlSwapAi = true;
    fighter.TakeDamage(20, tickworld::PlayerModel());
    LootData* loot = fighter.GetComponentInChildren<LootData>();
    ASSERT_NE(loot, nullptr);
    EXPECT_EQ(loot->DropList, fighter.DropList) << "the container holds the fighter's own list";
    EXPECT_EQ(loot->transform()->localPosition(), engine::Vector3(0, 0, 0));
    for (const auto& kept : data().currentProgress) EXPECT_NE(kept->achivementType, AchivementType::Kill);
    RunFor(1.6f);
    EXPECT_FALSE(battle().controlSwapAi);
    EXPECT_FALSE(fighter.hips->GetComponent<engine::BoxCollider>()->enabled());
}

}  // namespace
