/*
 * Checks that PlayerData, called through its GeneralBehavior base, comes out of its combat actions
 * and one frame with its field and its object unchanged.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/time/Time.h"
#include "world/combat/GeneralBehavior.h"
#include "world/combat/PlayerData.h"

TEST(PlayerData, IsACombatantWhoseActionsDoNothingAndWhoseFieldStaysAsConfigured) {
    engine::Time::Reset();
    {
        // The scene lives in an inner block so that it is gone before Time, which is shared, is
        // reset again.
        engine::Scene scene;
        engine::GameObject* body = scene.CreateObject("player data");
        auto* player = body->AddComponent<PlayerData>();
        player->InflictDamage = 12.5f;
        GeneralBehavior& combatant = *player;
        combatant.Attack();
        combatant.AttackSlow();
        combatant.Parry();
        combatant.Block();
        combatant.BlockFail();
        combatant.Evade();
        combatant.FleshDrop();
        scene.RunFrame(0.02f);
        EXPECT_FLOAT_EQ(player->InflictDamage, 12.5f);
        EXPECT_TRUE(body->activeSelf());
        EXPECT_EQ(body->GetComponent<GeneralBehavior>(), player);
    }
    engine::Time::Reset();
}
