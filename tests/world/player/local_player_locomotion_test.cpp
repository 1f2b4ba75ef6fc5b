/*
 * Drives the player by hand, one frame at a time, and checks how a push of the stick travels
 * through it. The stick sets a goal ahead of the ghost, the ghost closes part of the gap to the
 * goal during the frame, and the model closes part of the gap to the ghost after the frame. Tests
 * that look between these steps call Frame and AfterFrame separately; the others run Both. The
 * animator's blend values and the model's facing are checked along the way, in free movement and
 * in the combat stance.
 */
#include "PlayerPhases.h"

#include <cmath>

using engine::Vector3;

class Locomotion : public PlayerTest {};

TEST_F(Locomotion, OneFrameOfTheStickPushedRightSetsTheGoalMovesTheGhostThenTheModel) {
    engine::ThumbStick::Set(1, 0);
    PlayerPhases::Frame(0.1f);
    EXPECT_FLOAT_EQ(animator().GetFloat("base_speed"), 1.6f);
    ExpectAt(player().moveTo, {0.1f, 0, 0});
    // The ghost covers 15 % of its way to the goal: 0.1 * 0.15 = 0.015.
    ExpectAt(ghost().localPosition(), {0.015f, 0, 0});
    ExpectAt(player().ghostSync, {0, 0, 0}, "copied before the step");
    EXPECT_EQ(model().localPosition().x, 0) << "the model follows only after the frame";
    EXPECT_EQ(player().status, "base_move");
    EXPECT_FLOAT_EQ(player().smoothingSpeed, 1.6f);

    PlayerPhases::AfterFrame();
    // The model covers 20 % of its way to the ghost: 0.015 * 0.2 = 0.003.
    ExpectAt(model().localPosition(), {0.003f, 0, 0});
}

TEST_F(Locomotion, TheWalkingBlendFollowsTheSticksPushAlongOneAxisToo) {
    struct Case {
        float h, v, baseSpeed;
    };
    // The blend depends on the length of the push, not its direction: (0.6, 0.8) has length 1 like
    // (1, 0), and (-0.3, 0.4) has length 0.5 like (0, -0.5). Both values fit 0.3 + 1.3 * length.
    for (const Case c : {Case{1, 0, 1.6f}, Case{0, -0.5f, 0.95f}, Case{0.6f, 0.8f, 1.6f}, Case{-0.3f, 0.4f, 0.95f}}) {
        SCOPED_TRACE(testing::Message() << "stick (" << c.h << ", " << c.v << ")");
        // Cleared so that each case has to set the status itself and cannot pass on the one before
        // it.
        player().status.reset();
        engine::ThumbStick::Set(c.h, c.v);
        PlayerPhases::Both(0.1f);
        EXPECT_NEAR(animator().GetFloat("base_speed"), c.baseSpeed, 1e-6);
        EXPECT_EQ(player().status, "base_move");
    }
}

TEST_F(Locomotion, TheGoalStepsBySpeedOverFortyInFreeMovementAndSeventyInTheCombatStance) {
    player().statMoveSpeed = 200;
    player().moveMultiplier = 0.7f;  // 140 a second in all
    engine::ThumbStick::Set(0, 1);
    PlayerPhases::Frame(0.1f);
    // 140 / 40 * 0.1 s = 0.35.
    ExpectAt(player().moveTo, {0, 0, 0.35f});

    engine::GameObject* target = Target({5, 0, 5});
    InCombatStance(target);
    // The goal is measured from the ghost's position, not from the previous goal: z becomes 1 +
    // 140 / 70 * 0.1 = 1.2.
    ghost().SetLocalPosition({1, 0, 1});
    PlayerPhases::Frame(0.1f);
    ExpectAt(player().moveTo, {1, 0, 1.2f});
}

TEST_F(Locomotion, InTheCombatStanceWithoutATargetTheStickMovesNothing) {
    InCombatStance(nullptr);
    engine::ThumbStick::Set(1, 1);
    for (int i = 0; i < 10; ++i) PlayerPhases::Both(0.1f);
    ExpectAt(player().moveTo, {0, 0, 0});
    ExpectAt(ghost().localPosition(), {0, 0, 0});
    EXPECT_EQ(animator().GetFloat("base_speed"), 0) << "the blend is not touched either";
    EXPECT_FALSE(player().lockMove) << "and no stance change starts";
}

TEST_F(Locomotion, WithoutAGoalTheGhostStaysWhereItIs) {
    // Before the stick is first used the goal is the zero vector: the ghost is not pulled to it.
    ghost().SetLocalPosition({3, 0, 2});
    for (int i = 0; i < 30; ++i) PlayerPhases::Both(1.0f / 60);
    ExpectAt(ghost().localPosition(), {3, 0, 2});
    ExpectAt(player().ghostSync, {3, 0, 2});
    EXPECT_EQ(animator().GetFloat("base_speed"), 0) << "the model has not caught up yet, but nothing walks";
}

TEST_F(Locomotion, AfterTheStickIsReleasedTheGhostGlidesOnAndTheBlendDecaysToZero) {
    engine::ThumbStick::Set(1, 0);
    PlayerPhases::Both(0.1f);
    engine::ThumbStick::Reset();

    PlayerPhases::Frame(0.1f);
    ExpectAt(player().moveTo, {0.1f, 0, 0}, "the goal stays where it was");
    // Again 15 % of what is left: 0.015 + (0.1 - 0.015) * 0.15 = 0.02775.
    ExpectAt(ghost().localPosition(), {0.02775f, 0, 0});
    EXPECT_NEAR(animator().GetFloat("base_speed"), 1.52f, 1e-6) << "5 % less a frame while the model is behind";
    PlayerPhases::AfterFrame();
    PlayerPhases::Frame(0.1f);
    EXPECT_NEAR(animator().GetFloat("base_speed"), 1.444f, 1e-6);

    // Losing 5 % a frame would still leave about 2e-9 after 400 frames, so the exact zero below
    // needs the blend to be set to 0 once the model has caught up.
    for (int i = 0; i < 400; ++i) PlayerPhases::Both(0.1f);
    EXPECT_NEAR(ghost().localPosition().x, 0.1f, 1e-6);
    EXPECT_EQ(animator().GetFloat("base_speed"), 0) << "the model has caught up with the ghost";
}

TEST_F(Locomotion, TheStrafeBlendMeasuresTheSticksWayFromTheModelsFacing) {
    engine::GameObject* target = Target({0, 0, 50});
    struct Case {
        float h, v, facing, horizontal, vertical;
    };
    // The expected values are the sine and cosine of the stick's angle less the facing. Stick (0,
    // 1) facing 90 gives -90 degrees, so Horizontal is -1 and Vertical 0. The length of the push
    // drops out, as (1, 1) shows, and a centred stick is a case of its own because an angle of 0
    // would give Vertical 1.
    const Case cases[] = {
        {0, 0, 0, 0, 0},             // centred: both exactly 0
        {1, 0, 0, 1, 0},             // right while facing ahead
        {-1, 0, 0, -1, 0},           // left
        {0, 1, 0, 0, 1},             // ahead (measured as 360 degrees)
        {0, -1, 0, 0, -1},           // back
        {1, 1, 0, 0.70710677f, 0.70710677f},
        {1, 0, 90, 0, 1},            // right while facing right is ahead
        {0, 1, 90, -1, 0},           // ahead while facing right is to the left
        {1, 0, 180, -1, 0},          // right while facing back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stick (" << c.h << ", " << c.v << ") facing " << c.facing);
        InCombatStance(target);
        // A frame in the stance turns the model toward the target, so the facing is set anew for
        // each case, just before its frame.
        model().SetLocalRotation(engine::Quaternion::Euler(0, c.facing, 0));
        engine::ThumbStick::Set(c.h, c.v);
        PlayerPhases::Frame(0.02f);
        EXPECT_NEAR(animator().GetFloat("Horizontal"), c.horizontal, 1e-5);
        EXPECT_NEAR(animator().GetFloat("Vertical"), c.vertical, 1e-5);
    }
}

TEST_F(Locomotion, InFreeMovementTheModelTurnsToTheWayWalkedAndInTheStanceToTheTarget) {
    engine::ThumbStick::Set(1, 0);
    // The quaternions are mixed linearly and then normalized, which gives 12.661 degrees and not
    // the 13.5 of an even turn: twice the arctangent of 0.10607 / 0.95607.
    PlayerPhases::Frame(0.1f);
    // 15 % of the way from facing ahead to facing right, blended as a rotation.
    EXPECT_NEAR(model().localEulerAngles().y, 12.661f, 1e-2);
    for (int i = 0; i < 100; ++i) PlayerPhases::Both(0.1f);
    EXPECT_NEAR(model().localEulerAngles().y, 90, 1e-2);

    // The target lies straight behind on z and 3 higher. The stick is still pushed right, so a yaw
    // of 180 instead of 90 shows that the target decides, and a pitch of 0 that its height is
    // ignored.
    InCombatStance(Target({model().position().x, 3, model().position().z - 10}));
    PlayerPhases::Frame(0.1f);
    EXPECT_NEAR(model().localEulerAngles().y, 180, 1e-2) << "turned toward the target, level";
    EXPECT_NEAR(model().localEulerAngles().x, 0, 1e-2);
}

TEST_F(Locomotion, ADeadTargetIsDroppedAfterTheFrame) {
    engine::GameObject* target = Target({4, 0, 4}, "DeathEnemy");
    InCombatStance(target);
    PlayerPhases::Frame(0.1f);
    EXPECT_EQ(player().atargetObj.get(), target) << "still the target during the frame";
    PlayerPhases::AfterFrame();
    EXPECT_EQ(player().atargetObj.get(), nullptr);
}

TEST_F(Locomotion, NothingMovesWhileDeadOrOutOfTheWorld) {
    engine::ThumbStick::Set(1, 0);
    player().lockDeath = true;
    PlayerPhases::Both(0.1f);
    // Lifted again so that only isGame can hold the second frame back; the stick stays pushed
    // throughout.
    player().lockDeath = false;
    data().isGame = false;
    PlayerPhases::Frame(0.1f);
    ExpectAt(player().moveTo, {0, 0, 0});
    ExpectAt(ghost().localPosition(), {0, 0, 0});
}
