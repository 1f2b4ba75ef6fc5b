/*
 * Runs a small scene to show that ComponentMovement leaves its skin and ghost where they are, and
 * that its reference to a destroyed object becomes empty.
 */
#include <gtest/gtest.h>

#include "engine/core/Destroy.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "net/ComponentMovement.h"
#include "net/OnlinePlayerMovement.h"

TEST(ComponentMovement, HoldsItsObjectsWeaklyAndMovesNothing) {
    // The engine's time is global, so it is reset before the scene and again once the inner block
    // has destroyed it.
    engine::Time::Reset();
    {
        engine::Scene scene;
        engine::GameObject* player = scene.CreateObject("online player");
        player->AddComponent<OnlinePlayerMovement>();
        auto* movement = player->AddComponent<ComponentMovement>();
        movement->user = player;
        movement->ghost = scene.CreateObject("ghost");
        movement->skin = scene.CreateObject("skin");
        movement->skin->transform()->SetPosition({1, 2, 3});
        scene.RunFrame(0.02f);
        EXPECT_FLOAT_EQ(movement->skin->transform()->position().z, 3);
        EXPECT_FLOAT_EQ(movement->ghost->transform()->position().z, 0);

        engine::Destroy(movement->skin.get());
        // The reference is read after another frame, when the destruction has gone through.
        scene.RunFrame(0.02f);
        EXPECT_FALSE(movement->skin) << "a destroyed model reads as none";
        EXPECT_TRUE(movement->ghost);
    }
    engine::Time::Reset();
}
