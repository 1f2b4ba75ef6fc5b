/*
 * Checks how the targeting sphere around the player keeps its own list of enemies in step with the
 * battle's list and the player's target. Enemies come and go through the trigger calls, and a
 * timed check run by the frames removes those that are dead or destroyed. The trigger calls are
 * made directly, so no physics step is needed.
 */
#include "CombatFixture.h"
#include "TickWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/core/Destroy.h"
#include "world/combat/ATargetDetector.h"

namespace {

TEST_F(CombatTest, TheTargetingSphereListsEnemiesOnceAndTakesATargetOnlyOutsideCombat) {
    auto* sphere = player().skin->GetComponentInChildren<ATargetDetector>(true);
    ASSERT_NE(sphere, nullptr);
    Options& a = Creature("a", {2, 0, 0});
    Options& b = Creature("b", {3, 0, 0});
    auto* bodyA = a.gameObject()->AddComponent<engine::SphereCollider>();
    auto* bodyB = b.gameObject()->AddComponent<engine::SphereCollider>();
    sphere->OnTriggerEnter(*bodyA);
    // The same body enters twice, yet the list sizes below come to 2 with b, not 3.
    sphere->OnTriggerEnter(*bodyA);
    EXPECT_TRUE(battle().preCombat);
    EXPECT_EQ(player().atargetObj.get(), a.gameObject());
    battle().combat = true;
    battle().preCombat = false;
    sphere->OnTriggerEnter(*bodyB);
    EXPECT_EQ(player().atargetObj.get(), a.gameObject()) << "during combat an enemy only joins the list";
    EXPECT_FALSE(battle().preCombat);
    ASSERT_EQ(battle().aiList.size(), 2u);
    EXPECT_EQ(sphere->targets.size(), 2u);

    // The marker is switched on by hand so that leaving can be seen to switch it off.
    a.selectSprite->SetActive(true);
    sphere->OnTriggerExit(*bodyA);
    EXPECT_FALSE(a.selectSprite->activeSelf());
    ASSERT_EQ(battle().aiList.size(), 1u);
    EXPECT_EQ(battle().aiList[0].get(), b.gameObject());
    EXPECT_EQ(sphere->targets.size(), 1u);
}

TEST_F(CombatTest, AnEmptySphereEndsTheStanceAndADeadEntryLeavesAtTheCheck) {
    auto* sphere = player().skin->GetComponentInChildren<ATargetDetector>(true);
    ASSERT_NE(sphere, nullptr);
    Options& a = Creature("a", {2, 0, 0});
    Options& b = Creature("b", {3, 0, 0});
    // The list is filled without the trigger, so this test concerns the timed check alone.
    sphere->targets = {a.gameObject(), b.gameObject()};
    // The tag alone marks b as dead; its object still exists.
    b.gameObject()->tag = "DeathEnemy";
    player().atarget = true;
    Frame(0.25f);
    ASSERT_EQ(sphere->targets.size(), 1u);
    EXPECT_EQ(sphere->targets[0].get(), a.gameObject());
    EXPECT_TRUE(player().preTarget);
    EXPECT_TRUE(player().atarget);
    // With a gone the list is empty, and that ends the stance and clears the target.
    engine::Destroy(a.gameObject());
    Frame(0.25f);
    EXPECT_TRUE(sphere->targets.empty());
    EXPECT_FALSE(player().atarget);
    EXPECT_FALSE(player().preTarget);
    EXPECT_FALSE(player().atargetObj);
}

}  // namespace
