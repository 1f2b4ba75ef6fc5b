/*
 * Calls OnTriggerEnter on the player's sword by hand and checks two outcomes of a touch: a counter
 * that stuns, or a blow during an attack. The attack flags on the player and counterAttack on the
 * trigger decide which one happens.
 */
#include "CombatFixture.h"
#include "TickWorld.h"
#include "engine/physics/SphereCollider.h"
#include "world/combat/WeaponTrigger.h"

namespace {

TEST_F(CombatTest, TheCounterAttackStunsTheFirstEnemyTouchedAfterABlockedHit) {
    Options& bandit = Creature("bandit", {0, 0, 1}, UnitFamily::Bandit);
    auto* body = bandit.gameObject()->AddComponent<engine::SphereCollider>();
    engine::GameObject* sword = player().attackCollider.get();
    sword->SetActive(true);
    auto* trigger = sword->GetComponent<WeaponTrigger>();
    // One touch spends the counter: the flag drops and the sword is switched off.
    trigger->counterAttack = true;
    trigger->OnTriggerEnter(*body);
    EXPECT_EQ(Species(bandit).stuns, 1);
    EXPECT_FALSE(trigger->counterAttack);
    EXPECT_FALSE(sword->activeSelf());
    EXPECT_FLOAT_EQ(player().defenderStanceTimer, 1.4f);
}

TEST_F(CombatTest, DuringAnAttackTheSwordDealsItsBlowToEachEnemyItTouches) {
    Options& wolf = Creature("wolf", {0, 0, 1});
    auto* body = wolf.gameObject()->AddComponent<engine::SphereCollider>();
    engine::GameObject* stone = scene->CreateObject("stone");
    auto* hard = stone->AddComponent<engine::SphereCollider>();
    auto* trigger = player().attackCollider->GetComponent<WeaponTrigger>();
    // Left set to show that an attack under way takes precedence: the wolf gets the blow, and the
    // counter stays ready.
    trigger->counterAttack = true;
    player().lockAttack = player().fastAttack = true;
    character().minDmg = character().maxDmg = 10;
    Script({50, 10, 1, 0, 0, 0});  // the roll, the base, the blood and its turn
    trigger->OnTriggerEnter(*hard);
    trigger->OnTriggerEnter(*body);
    ASSERT_EQ(Species(wolf).blows.size(), 1u);
    EXPECT_FLOAT_EQ(Species(wolf).blows[0].damage, 10);
    EXPECT_EQ(Species(wolf).stuns, 0) << "no counter during an attack";
    EXPECT_TRUE(trigger->counterAttack);
}

}  // namespace
