/*
 * Checks how a follower component carries a creature's record into the scene. The fixture builds a
 * fresh scene with a ghost, a model and an animator, all tied to one shared record. Each test
 * changes that record, runs frames of a chosen length by hand and reads the result back from the
 * ghost, the model or the animator. Frame length matters, because the pose is followed in each
 * frame while the status waits for a physics step.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/Destroy.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "net/SyncCreature.h"
#include "state/Character.h"

namespace {

// A follower over a record, with its ghost and model at the origin and an animator declaring "attack".
class SyncCreatureTest : public ::testing::Test {
protected:
    SyncCreatureTest() {
        // The clock is static and outlives the fixture, so it is reset before and after each test.
        // Time left over from another test could otherwise shift the physics steps.
        engine::Time::Reset();
        engine::GameObject* root = scene.CreateObject("creature");
        follower = root->AddComponent<SyncCreature>();
        follower->ghost = scene.CreateObject("ghost");
        engine::GameObject* model = scene.CreateObject("skin");
        follower->skin = model;
        engine::AnimatorController controller;
        controller.name = "creature";
        controller.parameters.push_back({"attack", engine::AnimatorParameterType::Bool, 0});
        follower->animator = model->AddComponent<engine::Animator>(std::move(controller));
        record->currentPosition = {4, 0, 8};
        record->currentRotation = {0, 90, 0};
        follower->character = record;
    }
    ~SyncCreatureTest() override { engine::Time::Reset(); }

    engine::Vector3 ModelPosition() const { return follower->skin->transform()->position(); }
    // Measures the turn from the identity rotation, so it gives the size of the turn but not its
    // axis.
    float ModelTurn() const {
        return engine::Quaternion::Angle(engine::Quaternion::identity(), follower->skin->transform()->rotation());
    }

    engine::Scene scene;
    // The test holds its own share of the record, so it can clear the follower's pointer and later
    // hand the same record back.
    std::shared_ptr<CustomComponents::Character> record = std::make_shared<CustomComponents::Character>("Wolf");
    SyncCreature* follower = nullptr;
};

void ExpectAt(engine::Vector3 actual, engine::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

}  // namespace

TEST_F(SyncCreatureTest, TheGhostTakesTheRecordAndTheModelGoesHalfwayEachFrame) {
    scene.RunFrame(0.01f);
    ExpectAt(follower->ghost->transform()->position(), {4, 0, 8});
    EXPECT_NEAR(engine::Quaternion::Angle(follower->ghost->transform()->rotation(), engine::Quaternion::Euler(0, 90, 0)),
                0, 1e-2f);
    // Half of the way from the origin to {4, 0, 8}, and half of 90 degrees. The next frame halves
    // what is left: (2 + 4) / 2 = 3, (4 + 8) / 2 = 6 and (45 + 90) / 2 = 67.5.
    ExpectAt(ModelPosition(), {2, 0, 4});
    EXPECT_NEAR(ModelTurn(), 45, 1e-2f);

    scene.RunFrame(0.01f);
    ExpectAt(ModelPosition(), {3, 0, 6});
    EXPECT_NEAR(ModelTurn(), 67.5f, 1e-2f);

    // The record moves on; the ghost jumps there and the model halves the new gap.
    record->currentPosition = {3, 2, 6};
    scene.RunFrame(0.01f);
    ExpectAt(follower->ghost->transform()->position(), {3, 2, 6});
    ExpectAt(ModelPosition(), {3, 1, 6});
}

TEST_F(SyncCreatureTest, OnlyTheFastRightAttackStatusSetsAttackOnAPhysicsStep) {
    record->status = "attack_r_fast_02";
    scene.RunFrame(0.02f);
    EXPECT_FALSE(follower->animator->GetBool("attack"));

    record->status = "attack_r_fast_03";
    scene.RunFrame(0.005f);  // no physics step in this frame
    EXPECT_FALSE(follower->animator->GetBool("attack"));
    scene.RunFrame(0.02f);
    EXPECT_TRUE(follower->animator->GetBool("attack"));

    // Nothing sets it back.
    record->status = "base_move";
    scene.RunFrame(0.02f);
    EXPECT_TRUE(follower->animator->GetBool("attack"));
}

TEST_F(SyncCreatureTest, WithoutARecordOrAGhostNothingMovesAndNothingFails) {
    follower->character = nullptr;
    scene.RunFrame(0.02f);
    ExpectAt(ModelPosition(), {0, 0, 0});
    EXPECT_FALSE(follower->animator->GetBool("attack"));

    follower->character = record;
    record->status = "attack_r_fast_03";
    // The record still says {4, 0, 8}, so a model that followed it directly would leave the
    // origin. Staying there shows that the model takes its pose from the ghost.
    engine::Destroy(follower->ghost.get());
    scene.RunFrame(0.02f);
    scene.RunFrame(0.02f);
    EXPECT_FALSE(follower->ghost);
    ExpectAt(ModelPosition(), {0, 0, 0});
    EXPECT_TRUE(follower->animator->GetBool("attack")) << "the status still reaches the animator";
}

// After one frame the model is halfway, so both a reset to the origin and a jump to the ghost
// would show.
TEST_F(SyncCreatureTest, RefreshSkinsLeavesTheModelAsItIs) {
    scene.RunFrame(0.01f);
    follower->RefreshSkins();
    ExpectAt(ModelPosition(), {2, 0, 4});
    EXPECT_NEAR(ModelTurn(), 45, 1e-2f);
}
