/*
 * Tests Bandit, a sword fighter whose state is split between itself, its Options and the shared
 * battle() record. Two clocks drive it: UpdateData, called here by hand, builds aggro and judges
 * whether the player is near enough, while frame steps run the swing, the stun and the cool-downs
 * of an active fighter. A blow through TakeDamage can engage it, interrupt it, use up a block or
 * kill it. Scripted draws are consumed in order, and a check that none remain shows that the
 * expected random decisions were made.
 */
#include <memory>
#include <string>
#include <vector>

#include "CombatFixture.h"
#include "TickWorld.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "shell/ManagerSound.h"
#include "state/Progress.h"
#include "world/appearance/FleshDrop.h"
#include "world/creatures/Bandit.h"

namespace {

using Role = CustomComponents::AIRole;

class BanditTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        // No clip to pick, so that the scripted draws are the fighter's own.
        ManagerSound::instance->deathAudioList.clear();
        ManagerSound::instance->blockAudioList.clear();
    }

    // A sword fighter of 100 health and energy with an aggro radius of 10 at `at`, set up as at
    // its creation; it joins no list, so only the test gives it its ticks.
    Bandit& AddFighter(engine::Vector3 at, UnitType type = UnitType::Agressive, float resistance = 1) {
        engine::GameObject* body = scene->CreateObject("fighter " + std::to_string(++made));
        body->tag = "Enemy";
        body->transform()->SetPosition(at);
        auto* options = body->AddComponent<Options>();
        auto unit = std::make_shared<UnitData>();
        unit->id = 77;
        unit->health = 100;
        unit->energy = 100;
        unit->radius = 10;
        unit->decay = 30;
        unit->walkSpeed = 2;
        unit->attackSpeed = 1;
        unit->resistance = resistance;
        unit->typeUnit = type;
        options->config = unit;
        options->family = UnitFamily::Bandit;
        options->agent = body->AddComponent<engine::NavMeshAgent>();
        body->AddComponent<engine::Animator>(FighterController());
        auto* fighter = body->AddComponent<Bandit>();
        // Other durations follow from this 1 s: a swing sets the timer to 2.5 s, an ordinary
        // recoil to 1/36 s.
        fighter->timeEvade = 1;
        // UpdateData adds 1 per call, so the counter passes 2.01 on the third call, while 2 is
        // near enough to trigger the aim animation.
        fighter->agroTimer = 2.01f;
        fighter->statFollowTime = 100;
        fighter->attackCollider = scene->CreateObject("sword", body->transform());
        fighter->attackCollider->SetActive(false);
        fighter->orientation[0] = scene->CreateObject("lunge", body->transform());
        fighter->orientation[0]->transform()->SetLocalPosition({0, 0, 1});
        fighter->orientation[1] = scene->CreateObject("slide", body->transform());
        fighter->hips = scene->CreateObject("hips", body->transform());
        Step();
        return *fighter;
    }
    static Options& Of(Bandit& fighter) { return *fighter.GetOptions(); }
    static engine::Animator& Anim(Bandit& fighter) { return *fighter.animator; }
    // Returns 0 when no entry of this type and id exists, so a test can ask for a count before the
    // first event.
    int Progress(AchivementType type, int id) const {
        for (const auto& kept : data().currentProgress)
            if (kept->achivementType == type && kept->id == id) return kept->count;
        return 0;
    }
    int made = 0;
};

TEST_F(BanditTest, CreationTakesTheRecord) {
    Bandit& fighter = AddFighter({0, 0, 30}, UnitType::Agressive, 2);
    EXPECT_EQ(fighter.health, 100);
    EXPECT_EQ(fighter.energy, 100);
    EXPECT_EQ(fighter.decayTime, 30);
    EXPECT_EQ(fighter.agroRadius, 10);
    EXPECT_EQ(Of(fighter).stun_resistance, 2);
    EXPECT_EQ(Of(fighter).agent->speed, 2);
    EXPECT_EQ(fighter.role, Role::Afk);
    EXPECT_EQ(fighter.target.get(), tickworld::PlayerModel());
}

TEST_F(BanditTest, ASwingNeedsMoreThanTenEnergyAndCostsTen) {
    struct Case {
        float energy;
        bool swings;
        float left;
    };
    // Exactly 10 is refused and costs nothing; 10.5 pays 10 and leaves 0.5. A refused swing also
    // leaves its timer at 0.
    for (const Case& c : {Case{10, false, 10}, Case{10.5f, true, 0.5f}}) {
        SCOPED_TRACE(c.energy);
        Bandit& fighter = AddFighter({0, 0, 30});
        fighter.energy = c.energy;
        fighter.Attack();
        EXPECT_EQ(Of(fighter).isAttack, c.swings);
        EXPECT_EQ(fighter.energy, c.left);
        EXPECT_EQ(Anim(fighter).GetBool("attack"), c.swings);
        EXPECT_EQ(fighter.timeEvadeCurrent, c.swings ? 2.5f : 0.0f);
    }
}

TEST_F(BanditTest, TheBlockDecisionByBlowsTakenAndTheDraw) {
    struct Case {
        const char* name;
        int blows;
        float energy;
        float cooldown;
        bool opponent;
        std::vector<double> draws;  // all of them must be used
        bool blocks;
    };
    // The first draw must exceed a bound that falls with the blows taken. The cases fit 90 - 9 x
    // blows: 81 for one blow, 63 for three, 0 for ten and -9 for eleven, where even a draw of 0
    // blocks. A block then draws its cool-down, 8, and its count, 2. Cases without draws are
    // turned away before chance comes in.
    const std::vector<Case> cases = {
        {"one blow, 81 holds off", 1, 100, 0, true, {81}, false},
        {"one blow, 82 blocks", 1, 100, 0, true, {82, 8, 2}, true},
        {"three blows, 63 holds off", 3, 100, 0, true, {63}, false},
        {"three blows, 64 blocks", 3, 100, 0, true, {64, 8, 2}, true},
        {"ten blows, 0 holds off", 10, 100, 0, true, {0}, false},
        {"eleven blows, 0 blocks", 11, 100, 0, true, {0, 8, 2}, true},
        {"no blow taken", 0, 100, 0, true, {}, false},
        {"energy 40 is too little", 5, 40, 0, true, {}, false},
        {"a cool-down still running", 5, 100, 0.5f, true, {}, false},
        {"without an opponent", 5, 100, 0, false, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bandit& fighter = AddFighter({0, 0, 30});
        fighter.takeDamagePerSecond = c.blows;
        fighter.energy = c.energy;
        fighter.blockCooldown = c.cooldown;
        fighter.role = Role::Fighter;
        if (c.opponent) fighter.atargetObj = tickworld::PlayerModel();
        // The fighter starts out holding the battle's fighter place, so that a block can be seen
        // to give it up.
        battle().fighter = fighter.gameObject();
        engine::ScriptedRandomSource* source = ScriptDraws({});
        for (double v : c.draws) source->Push(v);
        fighter.CheckBlock();
        EXPECT_EQ(source->Remaining(), 0u);
        EXPECT_EQ(Of(fighter).isBlock, c.blocks);
        if (!c.blocks) continue;
        // Blocking costs 35 of the 100 energy, sends the fighter to the second support role and
        // sets the tally of blows back to 0.
        EXPECT_EQ(fighter.energy, 65);
        EXPECT_EQ(fighter.role, Role::SecondSupport);
        EXPECT_EQ(fighter.blockCooldown, 8);
        EXPECT_EQ(fighter.blockCount, 2);
        EXPECT_EQ(fighter.takeDamagePerSecond, 0);
        EXPECT_FALSE(battle().fighter);
        EXPECT_TRUE(Anim(fighter).GetBool("block"));
    }
}

TEST_F(BanditTest, ANeutralFighterEngagesOnlyOnTheFirstUnblockedBlow) {
    tickworld::PlacePlayer({0, 0, 0});
    Bandit& fighter = AddFighter({0, 0, 5}, UnitType::Neutral);
    // Five ticks are more than the three an aggressive fighter needs at this distance of 5, inside
    // the radius of 10.
    for (int tick = 0; tick < 5; ++tick) fighter.UpdateData();
    EXPECT_EQ(fighter.role, Role::Afk);
    EXPECT_TRUE(battle().aiList.empty());

    ScriptDraws({4});  // the follow interval redrawn by the engagement step
    fighter.TakeDamage(10, tickworld::PlayerModel());
    // The blow fills the counter to 2.01 at once instead of waiting for ticks, so the engagement
    // follows within the same call.
    EXPECT_EQ(fighter.agroCurrentTime, 2.01f);
    EXPECT_EQ(fighter.role, Role::Fighter);
    ASSERT_EQ(battle().aiList.size(), 1u);
    EXPECT_EQ(battle().aiList[0].get(), fighter.gameObject());
    EXPECT_EQ(fighter.health, 90);
    EXPECT_TRUE(Of(fighter).isDamaged);
}

TEST_F(BanditTest, AnAggressiveFighterEngagesOnceItsCounterFills) {
    tickworld::PlacePlayer({0, 0, 0});
    Bandit& fighter = AddFighter({0, 0, 5});
    fighter.UpdateData();
    EXPECT_EQ(Anim(fighter).GetTriggerCount("inaim"), 0);
    fighter.UpdateData();
    EXPECT_EQ(fighter.role, Role::Afk);
    EXPECT_EQ(Anim(fighter).GetTriggerCount("inaim"), 1) << "2 is within 0.02 of 2.01";
    ScriptDraws({4});
    fighter.UpdateData();
    EXPECT_EQ(fighter.role, Role::Fighter);
    // 50 is outside the radius of 10, and one tick clears the counter entirely, unlike in AILocal,
    // which keeps it.
    tickworld::PlacePlayer({0, 0, 50});
    fighter.UpdateData();
    EXPECT_EQ(fighter.agroCurrentTime, 0) << "the player left the aggro radius";
}

TEST_F(BanditTest, TheStunLastsFourPointSevenSecondsDividedByTheResistance) {
    struct Case {
        float resistance;
        float stunned, free;  // seconds
    };
    // 4.7 s divided by 1 or 2 gives 4.7 or 2.35 s, and each pair of times encloses that moment by
    // 0.05 s.
    for (const Case& c : {Case{1, 4.65f, 4.75f}, Case{2, 2.3f, 2.4f}}) {
        SCOPED_TRACE(c.resistance);
        tickworld::PlacePlayer({0, 0, 0});
        Bandit& fighter = AddFighter({0, 0, 5}, UnitType::Agressive, c.resistance);
        // UpdateData isn't called here, so the flag that lets frame steps work on the fighter is
        // set by hand.
        Of(fighter).isActive = true;
        fighter.TakeStun();
        EXPECT_EQ(fighter.energy, 0);
        EXPECT_TRUE(Anim(fighter).GetBool("attack_fail"));
        RunFor(c.stunned);
        EXPECT_TRUE(Of(fighter).isStun);
        RunFor(c.free - c.stunned);
        EXPECT_FALSE(Of(fighter).isStun);
        EXPECT_FALSE(Anim(fighter).GetBool("stun"));
        EXPECT_TRUE(Anim(fighter).GetBool("aim_move"));
    }
}

TEST_F(BanditTest, TheSwordHitsBetweenPointEightAndPointNineSecondsOfTheSwing) {
    tickworld::PlacePlayer({0, 0, 20});
    Bandit& fighter = AddFighter({0, 0, 0});
    Of(fighter).isActive = true;
    fighter.Attack();
    // The window excludes 0.8 s, where the sword is still off, and includes 0.9 s. The checks for
    // on and off therefore fall at 0.85 and 0.95 s.
    for (int i = 0; i < 16; ++i) Step(0.05f);  // 0.8 s
    EXPECT_FALSE(fighter.attackCollider->activeSelf());
    Step(0.05f);  // 0.85 s
    EXPECT_TRUE(fighter.attackCollider->activeSelf());
    EXPECT_GT(fighter.transform()->position().z, 0.05f) << "it lunges towards its first marker";
    Step(0.05f);  // 0.9 s, not beyond
    Step(0.05f);  // 0.95 s
    EXPECT_FALSE(fighter.attackCollider->activeSelf());
    EXPECT_FALSE(Anim(fighter).isRecording());

    Bandit& ended = AddFighter({5, 0, 0});
    Of(ended).isActive = true;
    ended.Attack();
    // AIWeaponTrigger raises this flag when it touches the player. 17 steps lead to 0.85 s, where
    // the first fighter's sword was on, yet this one stays off.
    Of(ended).attackPermanentEnd = true;
    for (int i = 0; i < 17; ++i) Step(0.05f);
    EXPECT_FALSE(ended.attackCollider->activeSelf()) << "a swing the player ended does not hit";
}

TEST_F(BanditTest, AtLowEnergyTheRoleFollowsTheCountOfEngagedCreatures) {
    struct Case {
        int listed;
        Role role;
        bool holdsFighter;
    };
    // At 39.9 energy a lone fighter keeps its role, one of two becomes support and one of three
    // second support, which gives up the battle's fighter place.
    for (const Case& c : {Case{1, Role::Fighter, true}, Case{2, Role::Support, true}, Case{3, Role::SecondSupport, false}}) {
        SCOPED_TRACE(c.listed);
        Bandit& fighter = AddFighter({0, 0, 30});
        fighter.energy = 39.9f;
        fighter.role = Role::Fighter;
        fighter.atargetObj = tickworld::PlayerModel();
        battle().aiList.clear();
        // In the case of three the place starts out taken by this fighter, which must release it;
        // in the others it starts empty and must be claimed.
        battle().fighter = c.listed == 3 ? engine::Ref<engine::GameObject>(fighter.gameObject()) : nullptr;
        battle().aiList.emplace_back(fighter.gameObject());
        for (int i = 1; i < c.listed; ++i) battle().aiList.emplace_back(scene->CreateObject("other"));
        fighter.CheckRole();
        EXPECT_EQ(fighter.role, c.role);
        EXPECT_EQ(battle().fighter.get() == fighter.gameObject(), c.holdsFighter);
    }
}

TEST_F(BanditTest, ASupportCoolsDownThreeTimesSlower) {
    struct Case {
        Role role;
        float left;
    };
    // After one frame of 0.6 s the fighter has 1 - 0.6 = 0.4 left, the support 1 - 0.6 / 3 = 0.8,
    // and the idle one the full 1.
    for (const Case& c : {Case{Role::Fighter, 0.4f}, Case{Role::Support, 0.8f}, Case{Role::Afk, 1.0f}}) {
        Bandit& fighter = AddFighter({0, 0, 30});
        Of(fighter).isActive = true;
        fighter.role = c.role;
        fighter.attackCooldown = 1;
        Step(0.6f);
        EXPECT_NEAR(fighter.attackCooldown, c.left, 1e-5f) << static_cast<int>(c.role);
    }
}

TEST_F(BanditTest, BeyondThriceItsAggroRadiusItTakesNoFrameStep) {
    struct Case {
        float away;
        bool active;
        float left;  // of a cool-down of 1 after 0.6 s
    };
    // Three times the radius of 10 is 30, and 30 itself still counts as near; at 30.5 the
    // cool-down stands still although the role is Fighter.
    for (const Case& c : {Case{30, true, 0.4f}, Case{30.5f, false, 1.0f}}) {
        SCOPED_TRACE(c.away);
        tickworld::PlacePlayer({0, 0, 0});
        Bandit& fighter = AddFighter({0, 0, c.away});
        // The tick has to come before the frame step, since it decides isActive, which the step
        // goes by.
        fighter.UpdateData();
        EXPECT_EQ(Of(fighter).isActive, c.active);
        fighter.role = Role::Fighter;
        fighter.attackCooldown = 1;
        Step(0.6f);
        EXPECT_NEAR(fighter.attackCooldown, c.left, 1e-5f);
    }
}

TEST_F(BanditTest, TheCorpseLosesLimbsUntilAllNineAreGoneAndSwingsNoMore) {
    tickworld::PlacePlayer({0, 0, 30});
    Bandit& fighter = AddFighter({0, 0, 0});
    auto* look = fighter.gameObject()->AddComponent<FleshDrop>();
    fighter.DropComponent = look;
    // Two of the limbs get an object here; a lost one is shrunk to scale zero and stays in the
    // scene.
    look->hipsHead = scene->CreateObject("head", fighter.transform());
    look->hipsLeftArm = scene->CreateObject("left arm", fighter.transform());
    battle().aiList.emplace_back(fighter.gameObject());

    engine::ScriptedRandomSource* source = Script({0, 0});  // the fall, the head
    // 150 against 100 health kills at once. Death takes the fighter off the battle list, turns its
    // agent off, drops a first part and records the kill under the unit id 77.
    fighter.TakeDamage(150, tickworld::PlayerModel());
    EXPECT_EQ(source->Remaining(), 0u);
    EXPECT_TRUE(Of(fighter).isDead);
    EXPECT_EQ(fighter.role, Role::Death);
    EXPECT_TRUE(battle().aiList.empty());
    EXPECT_FALSE(Of(fighter).agent->enabled());
    EXPECT_EQ(fighter.droppedParts, (std::vector<int>{0}));
    EXPECT_EQ(look->hipsHead->transform()->localScale(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(Progress(AchivementType::Kill, 77), 1);

    // Further blows draw until a limb still there comes up; an arm's part takes the whole arm.
    source = Script({0, 0, 1, 2, 3, 5, 7});
    tickworld::PlacePlayer({0, 0, 1});  // within a swing's reach: a corpse still does not swing
    fighter.energy = 50;
    // Traced through the script: the first blow passes over 0 twice and draws 1, which takes 2 and
    // 4 along; the second passes over 2 and takes 3; the third draws 5 and takes 6 and 8 as well;
    // the fourth takes 7. With the head that makes nine parts.
    for (int blow = 0; blow < 4; ++blow) fighter.TakeDamage(5, tickworld::PlayerModel());
    EXPECT_EQ(source->Remaining(), 0u);
    EXPECT_EQ(fighter.droppedParts, (std::vector<int>{0, 1, 2, 4, 3, 5, 6, 8, 7}));
    EXPECT_EQ(look->hipsLeftArm->transform()->localScale(), engine::Vector3(0, 0, 0));
    EXPECT_FALSE(Of(fighter).isAttack);
    EXPECT_EQ(fighter.energy, 50);

    source = ScriptDraws({});
    // With no part left, no draw can succeed, so the search has to end by itself. The values run
    // from 0 to 8 over and over, and it stops after 21.
    for (int draw = 0; draw < 21; ++draw) source->Push(draw % 9);
    const int damage = Progress(AchivementType::Damage, 777);
    fighter.TakeDamage(6, tickworld::PlayerModel());
    EXPECT_EQ(source->Remaining(), 0u) << "the 21st draw is the last";
    EXPECT_EQ(fighter.droppedParts.size(), 9u);
    EXPECT_EQ(Progress(AchivementType::Damage, 777), damage + 6);
}

TEST_F(BanditTest, KilledInTheCrossbowStanceItLosesNoLimbAndTakesTheDeadTagHalfASecondLater) {
    tickworld::PlacePlayer({0, 0, 30});
    Bandit& fighter = AddFighter({0, 0, 0});
    player().shootStance = true;
    engine::ScriptedRandomSource* source = Script({1});  // the fall only
    fighter.TakeDamage(150, tickworld::PlayerModel());
    player().shootStance = false;
    EXPECT_EQ(source->Remaining(), 0u);
    EXPECT_TRUE(fighter.droppedParts.empty());
    EXPECT_EQ(Anim(fighter).GetFloat("base_speed"), 0.5f);
    EXPECT_EQ(fighter.gameObject()->tag, "Enemy");
    // 0.4 s after death the old tag is still there; at 0.6 s both body and hips carry the new one.
    RunFor(0.4f);
    EXPECT_EQ(fighter.gameObject()->tag, "Enemy");
    RunFor(0.2f);
    EXPECT_EQ(fighter.gameObject()->tag, "DeathEnemy");
    EXPECT_EQ(fighter.hips->tag, "DeathEnemy");
}

TEST_F(BanditTest, ABlockTakesTheSwordButNotTheCrossbow) {
    tickworld::PlacePlayer({0, 0, 1});
    Bandit& fighter = AddFighter({0, 0, 0});
    // 5 health makes the block visible: had the blow of 50 come through, the fighter would be
    // dead.
    fighter.health = 5;
    Of(fighter).isBlock = true;
    fighter.blockCount = 2;
    fighter.TakeDamage(50, tickworld::PlayerModel());
    EXPECT_FALSE(Of(fighter).isDead);
    EXPECT_EQ(fighter.health, 5);
    EXPECT_EQ(fighter.blockCount, 1);
    // The blocked blow gives 10 energy back, and the 100 it started with is no upper limit.
    EXPECT_EQ(fighter.energy, 110);

    // One block is still left at this point, yet the shot goes past it and kills.
    player().shootStance = true;
    engine::ScriptedRandomSource* source = Script({0});  // the fall; no limb in the crossbow stance
    fighter.TakeDamage(50, tickworld::PlayerModel());
    player().shootStance = false;
    EXPECT_TRUE(Of(fighter).isDead);
    EXPECT_EQ(source->Remaining(), 0u);
}

TEST_F(BanditTest, ABlowWithinReachStartsASwingAndBreaksItOffInTheSameCall) {
    tickworld::PlacePlayer({0, 0, 1});
    Bandit& fighter = AddFighter({0, 0, 0});
    fighter.statFollowTime = 0;
    // The player is 1 away, and a cool-down below zero leaves the fighter ready to swing.
    fighter.attackCooldown = -0.3f;
    engine::ScriptedRandomSource* source = Script({0.25});
    fighter.TakeDamage(10, tickworld::PlayerModel());
    EXPECT_EQ(source->Remaining(), 0u);
    EXPECT_EQ(fighter.energy, 93) << "10 for the swing, 3 back for the blow";
    EXPECT_FALSE(Of(fighter).isAttack);
    EXPECT_TRUE(Of(fighter).isDamaged);
    EXPECT_EQ(fighter.attackCooldown, 0.25f);
    // A plain recoil of 1/36 s, even though a swing was broken off; AILocal recoils for its whole
    // evade time in that case.
    EXPECT_FLOAT_EQ(fighter.timeEvadeCurrent, 1.0f / 36);
    EXPECT_EQ(fighter.atargetObj.get(), tickworld::PlayerModel());
}

}  // namespace
