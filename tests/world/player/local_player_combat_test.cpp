/*
 * Exercises the player's blows, blocking, damage, crossbow, death and roll by calling the player's
 * methods directly and, where time matters, stepping frames until a lock or clock runs out. Random
 * draws come from a script installed before the call, so its values must stand in the order in
 * which the code draws them, and the number left over shows whether a draw took place. The
 * crossbow fixture builds on the melee one by adding worn equipment and a stock of bolts. Tests
 * that run several cases on one player reset its state between them.
 */
#include <cmath>
#include <memory>
#include <string>

#include "CombatFixture.h"
#include "TickWorld.h"
#include "economy/shop/ManagerMarket.h"
#include "engine/core/Destroy.h"
#include "itemcells/SlotData.h"
#include "shell/ManagerSound.h"
#include "state/BuffData.h"
#include "state/ItemData.h"
#include "world/combat/ATargetDetector.h"
#include "world/combat/WeaponTrigger.h"

namespace {

class PlayerCombatTest : public CombatTest {
protected:
    void SetUp() override {
        // The base fixture has to come first, because player() is used right after it. Player and
        // ghost both start at the origin, so a creature's x is also its distance.
        CombatTest::SetUp();
        tickworld::PlacePlayer({0, 0, 0});
        player().ghost->transform()->SetPosition({0, 0, 0});
    }

    // `options` is the player's target in the combat stance, held by the targeting sphere.
    void Aim(Options& options) {
        player().atarget = true;
        player().atargetObj = options.gameObject();
        auto* sphere = player().skin->GetComponentInChildren<ATargetDetector>(true);
        // A failed ASSERT leaves Aim() but not the test that called it, so the test would go on
        // without a held target.
        ASSERT_NE(sphere, nullptr);
        // The target must be in the sphere's own list as well, since an empty sphere ends the
        // combat stance within 0.2 s and would undo `atarget`.
        sphere->targets.emplace_back(options.gameObject());
        battle().aiList.emplace_back(options.gameObject());
    }

    engine::Animator& animator() const { return *player().animator; }
    bool SwordColliderOn() const { return player().attackCollider->activeSelf(); }
};

// One row of the energy table. A fast blow costs 15 and a slow one 25; `left` is the energy after
// the call, the same as `energy` when the blow is refused.
struct EnergyGate {
    bool slow;
    float energy;
    bool starts;
    float left;
};

TEST_F(PlayerCombatTest, AMeleeBlowStartsOnlyWithEnoughEnergyAndPaysForIt) {
    for (const EnergyGate& gate : {EnergyGate{false, 15, true, 0}, EnergyGate{false, 14.9f, false, 14.9f},
                                   EnergyGate{true, 25, true, 0}, EnergyGate{true, 24.9f, false, 24.9f}}) {
        SCOPED_TRACE(std::string(gate.slow ? "slow " : "fast ") + std::to_string(gate.energy));
        LocalPlayerMovement& p = player();
        // The four rows share one player, and a blow that started leaves its lock, its kind and
        // its cooldown set, so they are cleared before the next row.
        p.lockAttack = p.fastAttack = p.slowAttack = false;
        p.attackCooldown = 0;
        p.atarget = true;
        character().currentEnergy = gate.energy;
        // The single value is the blow's variant, 5 for slow and 2 for fast.
        engine::ScriptedRandomSource* draws = Script({gate.slow ? 5.0 : 2.0});
        gate.slow ? p.AttackSlow() : p.Attack();
        EXPECT_EQ(p.lockAttack, gate.starts);
        EXPECT_FLOAT_EQ(character().currentEnergy, gate.left);
        if (!gate.starts) {
            // The refusal comes before the variant is drawn, so the scripted value is still there.
            EXPECT_EQ(draws->Remaining(), 1u);
            continue;
        }
        EXPECT_EQ(p.fastAttack, !gate.slow);
        EXPECT_EQ(p.slowAttack, gate.slow);
        EXPECT_FLOAT_EQ(p.attackCooldown, gate.slow ? 1.1f : 1.0f);
        // The blow's clock is about 1.05 s for a slow blow and 0.56 s for a fast one.
        EXPECT_FLOAT_EQ(p.timeEvadeCurrent, gate.slow ? 1 / 0.95f : 1 / 1.8f);
        EXPECT_TRUE(animator().GetBool("attack"));
        EXPECT_EQ(draws->Remaining(), 0u);
    }
}

TEST_F(PlayerCombatTest, BlowsAlternateTheSidesWithTheirVariant) {
    player().atarget = true;
    Script({3, 6});
    player().Attack();
    EXPECT_TRUE(animator().GetBool("attack_l"));
    EXPECT_FALSE(animator().GetBool("attack_r"));
    EXPECT_FLOAT_EQ(animator().GetFloat("attack_l_num"), 3);
    // The first blow is still running, so its lock and cooldown are cleared by hand to let the
    // second one start at once.
    player().lockAttack = false;
    player().attackCooldown = 0;
    player().AttackSlow();
    EXPECT_TRUE(animator().GetBool("attack_r"));
    EXPECT_FALSE(animator().GetBool("attack_l"));
    // The variant goes to `attack_l_num` for a right-hand blow too; the side is told by the two
    // booleans alone.
    EXPECT_FLOAT_EQ(animator().GetFloat("attack_l_num"), 6);
}

TEST_F(PlayerCombatTest, EachSlowBlowSwingsItsColliderAndSoundOnceAndEnds) {
    // The second pass shows that the first blow left nothing behind that would keep the collider
    // or the sound from working again.
    for (int blow = 0; blow < 2; ++blow) {
        SCOPED_TRACE(blow);
        engine::AudioLog::Clear();
        player().attackCooldown = 0;
        player().atarget = true;  // the empty targeting sphere ends the stance each 0.2 s
        Script({4, 0});  // the variant, then the swing clip
        player().AttackSlow();
        ASSERT_TRUE(player().lockAttack);
        // The collider is on for just a part of the blow, so the loop remembers whether any frame
        // saw it.
        bool colliderWasOn = false;
        // The limit of 200 frames, 4 s, turns an attack that does not end into a failed check and
        // not an endless loop.
        for (int frame = 0; frame < 200 && player().lockAttack; ++frame) {
            Step(0.02f);
            colliderWasOn = colliderWasOn || SwordColliderOn();
        }
        EXPECT_FALSE(player().lockAttack);
        EXPECT_FALSE(player().slowAttack);
        EXPECT_TRUE(colliderWasOn);
        EXPECT_FALSE(SwordColliderOn());
        EXPECT_EQ(Played(2), std::vector<std::string>{"swordLineAudioList_0"});
        EXPECT_TRUE(animator().GetBool("end_attack"));
        EXPECT_FALSE(animator().GetBool("attack"));
    }
}

TEST_F(PlayerCombatTest, ABlockedHitCostsThirtyEnergyAndOpensTheCounterOrIsIgnoredBelowThat) {
    Options& wolf = Creature("wolf", {2, 0, 0});
    for (float energy : {30.0f, 29.0f}) {
        SCOPED_TRACE(energy);
        player().attackCollider->SetActive(false);
        // In the second round the clock still holds 1.7 s from the counter, so the later check for
        // 0.35 s also shows that Block() overwrites a longer clock.
        player().Block();
        EXPECT_TRUE(player().defenderStance);
        character().currentEnergy = energy;
        // The script is empty because neither outcome draws inside TakeDamage(); the clip of a
        // blocked hit is drawn later, in the after-frame phase.
        engine::ScriptedRandomSource* draws = Script({});
        player().TakeDamage(40, wolf.gameObject());
        EXPECT_FLOAT_EQ(character().currentHp, 100) << "no damage either way";
        EXPECT_EQ(draws->Remaining(), 0u);
        auto* trigger = player().attackCollider->GetComponent<WeaponTrigger>();
        if (energy >= 30) {
            EXPECT_FLOAT_EQ(character().currentEnergy, 0);
            EXPECT_FLOAT_EQ(player().defenderStanceTimer, 1.7f);
            EXPECT_FALSE(player().defenderStance);
            EXPECT_TRUE(SwordColliderOn());
            EXPECT_TRUE(trigger->counterAttack);
            // Cleared by hand so that the round with 29 energy does not inherit the open counter.
            // The collider is switched off at the top of the loop for the same reason.
            trigger->counterAttack = false;
        } else {
            EXPECT_FLOAT_EQ(character().currentEnergy, 29);
            EXPECT_FLOAT_EQ(player().defenderStanceTimer, 0.35f);
            EXPECT_TRUE(player().defenderStance);
            EXPECT_FALSE(SwordColliderOn());
            EXPECT_FALSE(trigger->counterAttack);
        }
    }
}

TEST_F(PlayerCombatTest, TheCounterWindowKicksThenSparksOnceEachAndEndsTheStanceAfterTheFrame) {
    Options& wolf = Creature("wolf", {2, 0, 0});
    player().Block();
    Script({0});  // the block clip
    player().TakeDamage(10, wolf.gameObject());
    ASSERT_FLOAT_EQ(player().defenderStanceTimer, 1.7f);
    bool sparked = false;
    // The 1.7 s clock needs about 34 frames of 0.05 s, so 60 leave room while still ending the
    // loop if the clock sticks.
    for (int frame = 0; frame < 60 && player().defenderStanceTimer > 0; ++frame) {
        Step(0.05f);
        sparked = sparked || player().sparkBlock->activeSelf();
    }
    EXPECT_TRUE(sparked);
    EXPECT_FALSE(player().sparkBlock->activeSelf());
    // The exact list fixes both the order, block clip before kick, and the count: a repeated sound
    // would make it longer.
    EXPECT_EQ(Played(2), (std::vector<std::string>{"blockAudioList_0", "CounterAttackFootKickAudio"}));
    EXPECT_FALSE(player().lockMove);
    EXPECT_FALSE(player().defenderStance);
    EXPECT_FALSE(animator().GetBool("block"));
}

TEST_F(PlayerCombatTest, AFailedBlowStopsTheAttackAndHoldsThePlayerForItsClock) {
    player().atarget = true;
    Script({1});
    player().Attack();
    // The blow is still running here, so this covers the hand-over from lockAttack to lockMove
    // within one call.
    player().BlockFail();
    EXPECT_FALSE(player().lockAttack);
    EXPECT_TRUE(player().lockMove);
    EXPECT_TRUE(animator().GetBool("failblock"));
    for (int frame = 0; frame < 30 && player().lockMove; ++frame) Step(0.05f);
    EXPECT_FALSE(player().lockMove);
    // -1 is the resting value of this clock, so a check for 0 would not recognise that it has
    // ended.
    EXPECT_FLOAT_EQ(player().blockFailTimer, -1);
    EXPECT_FALSE(animator().GetBool("failblock"));
    EXPECT_FALSE(SwordColliderOn());
}

TEST_F(PlayerCombatTest, ArmourAbsorbsItsShareOfAHitUpToFiftyFivePercent) {
    // Health starts at 1000 and the hit is 100. Armour 92.5 absorbs half, leaving 950; at 185 and
    // at 400 the share stops at 55 percent, so 45 gets through and 955 is left.
    struct Case {
        float armour, hpLeft;
    };
    Options& bandit = Creature("bandit", {3, 0, 0}, UnitFamily::Bandit);
    for (const Case& c : {Case{0, 900}, Case{92.5f, 950}, Case{185, 955}, Case{400, 955}}) {
        SCOPED_TRACE(c.armour);
        character().maxHp = character().currentHp = 1000;
        character().currentArmor = c.armour;
        // The previous hit leaves lockDamage set, so both locks are cleared to let each case start
        // from an unhurt player.
        player().lockDamage = player().lockMove = false;
        Script({0, 0, 0, 0.3});  // the blood's turn, then the cool-down
        player().TakeDamage(100, bandit.gameObject());
        EXPECT_NEAR(character().currentHp, c.hpLeft, 1e-3);
        EXPECT_FLOAT_EQ(player().attackCooldown, 0.3f);
        // The push depends on who hit: 1.0 for this bandit, 0.4 for the wolf in the next test.
        EXPECT_FLOAT_EQ(player().force, 1.0f);
        EXPECT_TRUE(player().lockDamage);
    }
}

TEST_F(PlayerCombatTest, AHitPlaysTheOnlyHitClipWhereTheListHoldsOne) {
    ASSERT_EQ(ManagerSound::instance->fastAttackAudioList.size(), 1u);
    Options& wolf = Creature("wolf", {1, 0, 0});
    // The script has no value for choosing a clip, just three for the blood and one for the
    // cooldown, as there is nothing to choose in a list of one.
    Script({0, 0, 0, 0.2});
    player().TakeDamage(5, wolf.gameObject());
    EXPECT_EQ(Played(2), std::vector<std::string>{"fastAttackAudioList_0"});
    EXPECT_NE(scene->Find("Blood1"), nullptr) << "the player's blood";
    EXPECT_FLOAT_EQ(player().force, 0.4f);
}

TEST_F(PlayerCombatTest, EachWornSlotWearsOnARollBelowTwentyAndNeverBelowZero) {
    auto& slots = live().inventoryEquipment;
    ASSERT_GE(slots.size(), 3u);
    // With the other slots at 0 the script needs a roll for slots 0 and 1 alone. Zero draws left
    // at the end shows that a slot at 0 is not rolled for.
    for (auto& slot : slots) slot->durability = 0;
    slots[0]->durability = 5;
    slots[1]->durability = 1;
    // The blood's turn, a roll for each slot still worn (19 wears, 20 does not), the cool-down.
    engine::ScriptedRandomSource* draws = Script({0, 0, 0, 19, 20, 0.5});
    player().TakeDamage(1, nullptr);
    // Slot 0 rolls 19 and falls from 5 to 4, while slot 1 rolls 20 and keeps its last point, so 20
    // is the first roll that spares a slot.
    EXPECT_EQ(slots[0]->durability, 4);
    EXPECT_EQ(slots[1]->durability, 1);
    EXPECT_EQ(slots[2]->durability, 0);
    EXPECT_EQ(draws->Remaining(), 0u);
}

TEST_F(PlayerCombatTest, NegativeDamageNeverHealsAboveTheMaximumAndZeroHealthIsDeath) {
    Script({0, 0, 0, 0.2});
    // 100 + 50 would be 150, so the health has to be held at its maximum. The null attacker is
    // valid input here.
    player().TakeDamage(-50, nullptr);
    EXPECT_FLOAT_EQ(character().currentHp, 100);
    EXPECT_FALSE(player().lockDeath);
    player().lockDamage = player().lockMove = false;
    Script({0, 0, 0, 0.2});
    // The hit equals the remaining health, so death is tested at exactly 0 and not below it.
    player().TakeDamage(100, nullptr);
    EXPECT_FLOAT_EQ(character().currentHp, 0);
    EXPECT_TRUE(player().lockDeath);
}

TEST_F(PlayerCombatTest, TheKillCommandKillsWithoutKnockBackUnlessTheBlockIsUp) {
    engine::GameObject* self = player().ghost.get();
    player().Block();
    character().currentEnergy = 30;
    player().TakeDamage(1000000, self);
    EXPECT_FLOAT_EQ(character().currentHp, 100) << "a blocked hit";
    EXPECT_FLOAT_EQ(character().currentEnergy, 0);
    // The first blocked hit ended the stance and used up the energy, so the block is raised again
    // to test a hit on a block with 0 energy.
    player().Block();
    player().TakeDamage(1000000, self);
    EXPECT_FLOAT_EQ(character().currentHp, 100) << "ignored below 30 energy";

    // The ignored hit left the stance up, and it would swallow the next one too, so it is lowered
    // by hand.
    player().defenderStance = false;
    Script({0, 0, 0, 0.2});
    player().TakeDamage(1000000, self);
    // The player's own ghost is the attacker here, and such a hit gives no push.
    EXPECT_FLOAT_EQ(player().force, 0);
    EXPECT_FLOAT_EQ(character().currentHp, 0);
    EXPECT_TRUE(player().lockDeath);
    EXPECT_TRUE(canvas().moduleRessurection->activeSelf());
    bool counted = false;
    // Type, id and count must match in the same entry; matches spread over several entries do not
    // count.
    for (const auto& counter : data().currentProgress)
        counted = counted || (counter->achivementType == AchivementType::Death && counter->id == 666 && counter->count == 1);
    EXPECT_TRUE(counted) << "the death is counted";
}

TEST_F(PlayerCombatTest, AnAttackerOnThePlayersOwnSpotPushesNowhere) {
    Options& bandit = Creature("bandit", {0, 0, 0}, UnitFamily::Bandit);
    Script({0, 0, 0, 0.2});
    player().TakeDamage(1, bandit.gameObject());
    ASSERT_TRUE(player().lockDamage);
    // The attacker stands at zero distance, so there is no direction to normalize, and dividing by
    // that length would turn the position into NaN.
    player().DamageReaction();
    const engine::Vector3 at = player().ghost->transform()->position();
    EXPECT_FALSE(std::isnan(at.x) || std::isnan(at.y) || std::isnan(at.z));
    EXPECT_EQ(at, engine::Vector3(0, 0, 0));
    EXPECT_EQ(player().moveTo, engine::Vector3(0, 0, 0));
}

TEST_F(PlayerCombatTest, AHitPushesTheGhostAwayFromTheAttackerUntilItsClockEnds) {
    Options& bear = Creature("bear", {-2, 0, 0}, UnitFamily::Bear);
    Script({0, 0, 0, 0.2});
    player().TakeDamage(1, bear.gameObject());
    // 1.4 / 18 is about 0.078 s, roughly four frames of 0.02 s, so the loop's 20 frames are ample.
    EXPECT_FLOAT_EQ(player().timeEvadeCurrent, 1.4f / 18);
    for (int frame = 0; frame < 20 && player().lockDamage; ++frame) Step(0.02f);
    EXPECT_FALSE(player().lockDamage);
    EXPECT_FALSE(player().lockMove);
    // The bear stands at x = -2, so the push away from it goes towards positive x.
    EXPECT_GT(player().ghost->transform()->position().x, 0.9f);
    EXPECT_FALSE(player().lastWhoHitMe);
}

class CrossbowTest : public PlayerCombatTest {
protected:
    void SetUp() override {
        PlayerCombatTest::SetUp();
        auto unknown = std::make_shared<::Item>();  // a worn entry whose definition is not known
        auto definition = std::make_shared<ItemData>();
        definition->typeSlot = ItemTagEquip::EqShield;
        definition->durability = 50;
        // The entry without a definition goes in first, so a search through the worn items meets
        // it before it reaches the shield slot.
        character().inventoryEquip->push_back(unknown);
        character().inventoryEquip->push_back(std::make_shared<::Item>(definition, 1, 50));
        bolts = std::make_shared<ItemData>();
        ASSERT_FALSE(live().inventorySupport.empty());
        live().inventorySupport[0]->item = bolts;
        live().inventorySupport[0]->count = 5;
        // The cell and the selection share one definition object and start with the same count,
        // because a shot lowers both and the tests compare them.
        battle().selectedArrow.config = bolts;
        battle().selectedArrow.countArrow = 5;
    }

    // A flying bolt hangs under its target, so the direct children named Bolt are counted. Targets
    // that are not set are skipped.
    int Bolts() const {
        int n = 0;
        for (const auto* target : {first, second})
            if (target)
                for (int k = 0; k < target->transform()->childCount(); ++k)
                    if (target->transform()->GetChild(k)->gameObject()->name == "Bolt") ++n;
        return n;
    }

    ItemDataRef bolts;
    engine::GameObject* first = nullptr;
    engine::GameObject* second = nullptr;
};

TEST_F(CrossbowTest, ShootsOnlyAtATargetNearerThanNine) {
    // The refused distance goes first and costs no bolt, so both rounds start with 5: 9 leaves 5,
    // and 8.99 leaves 4.
    for (float distance : {9.0f, 8.99f}) {
        SCOPED_TRACE(distance);
        Options& wolf = Creature("wolf", {distance, 0, 0});
        Aim(wolf);
        Script({0});
        player().AttackDistance();
        EXPECT_EQ(player().shootStance, distance < 9);
        EXPECT_EQ(battle().selectedArrow.countArrow, distance < 9 ? 4 : 5);
        EXPECT_EQ(live().inventorySupport[0]->count, distance < 9 ? 4 : 5);
        EXPECT_FLOAT_EQ(player().shootColdown, distance < 9 ? 2 : 0);
        EXPECT_EQ(battle().combat, distance < 9);
    }
}

TEST_F(CrossbowTest, TheBoltLeavesAtTheReleaseAndLandsAsAShot) {
    Options& wolf = Creature("wolf", {5, 0, 0});
    first = wolf.gameObject();
    Aim(wolf);
    Script({0});
    player().AttackDistance();
    ASSERT_TRUE(player().shootStance);
    // The release, then the landing: the blow's roll and base.
    character().minDmg = character().maxDmg = 10;
    Script({50, 10});
    // The bolt is counted in the first frame with `shoot` set, while it is still under way; the
    // blow is recorded in a later frame, so it needs a loop of its own.
    for (int frame = 0; frame < 40 && !player().shoot; ++frame) Step(0.02f);
    ASSERT_TRUE(player().shoot);
    EXPECT_EQ(Bolts(), 1);
    for (int frame = 0; frame < 40 && Species(wolf).blows.empty(); ++frame) Step(0.02f);
    ASSERT_EQ(Species(wolf).blows.size(), 1u);
    // Of the base damage of 10 the shot delivers a fifth.
    EXPECT_FLOAT_EQ(Species(wolf).blows[0].damage, 2);
    EXPECT_EQ(Species(wolf).blows[0].who, player().skin.get());
    for (int frame = 0; frame < 60 && player().shootStance; ++frame) Step(0.02f);
    EXPECT_FALSE(player().lockMove);
    EXPECT_TRUE(player().MySword->activeSelf());
}

TEST_F(CrossbowTest, NoBoltLeavesForATargetGoneBeforeTheRelease) {
    Options& wolf = Creature("wolf", {5, 0, 0});
    Aim(wolf);
    Script({0});
    player().AttackDistance();
    // The target goes after the shot was accepted but before the release, so the stance is already
    // running and must still end by itself.
    engine::Destroy(wolf.gameObject());
    for (int frame = 0; frame < 60 && player().shootStance; ++frame) Step(0.02f);
    EXPECT_FALSE(player().shootStance);
    // The target that would carry the bolt is gone, so the whole scene is searched in place of
    // Bolts().
    EXPECT_EQ(scene->Find("Bolt"), nullptr);
}

TEST_F(CrossbowTest, TheLastBoltStopsTheChosenCellsBlinking) {
    Options& wolf = Creature("wolf", {5, 0, 0});
    Aim(wolf);
    auto* overlay = scene->CreateObject("overlay")->AddComponent<RepairSingleAnimation>();
    // A frame other than 0 stands for a blink in progress, so the reset to 0 can be seen.
    overlay->frame = 2;
    battle().selectedArrow.slot = overlay;
    battle().selectedArrow.countArrow = 1;
    live().inventorySupport[0]->count = 1;
    Script({0});
    player().AttackDistance();
    EXPECT_TRUE(player().shootStance);
    EXPECT_EQ(live().inventorySupport[0]->count, 0);
    EXPECT_EQ(overlay->frame, 0);
    EXPECT_FALSE(battle().selectedArrow.slot);
}

TEST_F(CrossbowTest, WithoutBoltsTheSelectionIsClearedAndNothingIsShot) {
    Options& wolf = Creature("wolf", {5, 0, 0});
    Aim(wolf);
    // The support cell still holds 5 bolts, so this also shows that the selection's own count
    // decides.
    battle().selectedArrow.countArrow = 0;
    player().AttackDistance();
    EXPECT_FALSE(battle().selectedArrow.config);
    EXPECT_FALSE(player().shootStance);
}

TEST_F(PlayerCombatTest, DeathEndsEveryBuffButTheMarketOnes) {
    ManagerMarket* market = ManagerMarket::instance.get();
    ASSERT_NE(market, nullptr);
    // Both definitions must exist, because their ids are read below to build the buffs that death
    // spares.
    ASSERT_TRUE(market->buffDuratation && market->buffIncreace);
    auto buff = [](int id) {
        auto made = std::make_shared<CustomComponents::Buff>();
        made->id = id;
        made->duratation = 300;
        made->count = 2;
        return made;
    };
    character().activeBuffs = {buff(market->buffDuratation->id), buff(market->buffIncreace->id), buff(424242)};
    player().Death(nullptr);
    EXPECT_FLOAT_EQ(character().activeBuffs[0]->duratation, 300);
    EXPECT_FLOAT_EQ(character().activeBuffs[1]->duratation, 300);
    // The buff is cut to 1 and not to 0, and its count drops to 0; the two market buffs keep their
    // 300.
    EXPECT_FLOAT_EQ(character().activeBuffs[2]->duratation, 1);
    EXPECT_EQ(character().activeBuffs[2]->count, 0);
    EXPECT_TRUE(player().lockDeath);
}

TEST_F(PlayerCombatTest, TheRollNeedsADirectionAndTwentyEnergy) {
    character().currentEnergy = 19.9f;
    player().direction = {1, 0, 0};
    player().Evade();
    EXPECT_FALSE(player().lockRoll);
    // Exactly 20 is enough. The refused attempt without a direction must cost nothing, or the last
    // one would no longer have the energy to start.
    character().currentEnergy = 20;
    player().direction = {};
    player().Evade();
    EXPECT_FALSE(player().lockRoll);
    player().direction = {1, 0, 0};
    player().Evade();
    EXPECT_TRUE(player().lockRoll);
    EXPECT_FLOAT_EQ(character().currentEnergy, 0);
}

}  // namespace
