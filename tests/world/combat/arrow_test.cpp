/*
 * Follows a bolt from flight to removal. One without a target is gone within two frames; one that
 * hits deals its damage, swaps its line for blood, plays a sound and stays stuck for a time. The
 * reference held by the test turns false once the object is destroyed, which is how removal is
 * seen.
 */
#include "CombatFixture.h"
#include "TickWorld.h"
#include "engine/core/Destroy.h"
#include "world/combat/Arrow.h"

namespace {

TEST_F(CombatTest, ABoltWithoutItsTargetGoesAtOnce) {
    engine::GameObject* bolt = scene->CreateObject("Bolt");
    bolt->AddComponent<Arrow>();
    engine::Ref<engine::GameObject> handle = bolt;
    Frame();
    Frame();
    EXPECT_FALSE(handle);
}

TEST_F(CombatTest, AStuckBoltShowsItsBloodAndGoesAfterSevenSeconds) {
    Options& wolf = Creature("wolf", {4, 0, 0});
    player().shoot = true;
    character().minDmg = character().maxDmg = 10;
    // The roll of 50 is followed by a base of 10, and a shot deals a fifth of it: 2.
    Script({50, 10});
    engine::GameObject* bolt = scene->CreateObject("Bolt", wolf.transform());
    bolt->transform()->SetPosition({0, 0, 0});
    engine::GameObject* line = scene->CreateObject("boltLine", bolt->transform());
    engine::GameObject* blood = scene->CreateObject("boltBlood", bolt->transform());
    blood->SetActive(false);
    auto* flight = bolt->AddComponent<Arrow>();
    flight->boltLine = line;
    flight->boltBlood = blood;
    engine::Ref<engine::GameObject> handle = bolt;
    // Gives the bolt at most 0.6 seconds to arrive, so a miss fails below instead of looping
    // forever.
    for (int frame = 0; frame < 30 && !flight->lockArrow; ++frame) Frame(0.02f);
    ASSERT_TRUE(flight->lockArrow);
    ASSERT_EQ(Species(wolf).blows.size(), 1u);
    EXPECT_FLOAT_EQ(Species(wolf).blows[0].damage, 2);
    EXPECT_FALSE(line->activeSelf());
    EXPECT_TRUE(blood->activeSelf());
    EXPECT_EQ(Played(4), std::vector<std::string>{"boltHitAudioList_0"});
    Frame(6.0f);
    EXPECT_TRUE(handle);
    Frame(1.0f);
    EXPECT_FALSE(handle);
}

}  // namespace
