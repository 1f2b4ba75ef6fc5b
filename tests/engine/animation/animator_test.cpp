/*
 * Exercises an Animator built from a controller table: parameter values, trigger counts, state
 * selection and the recorder clock. The fixture owns a scene with one such animator, and game time
 * moves when a test runs frames with a fixed step. Time is global, so it is reset before and after
 * each test. Names the table does not declare are tested in one of two ways, picked by NDEBUG: an
 * abort with a message, or a call that changes nothing.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Scene.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

using namespace engine;
using Type = AnimatorParameterType;

namespace {

AnimatorController PlayerController() {
    AnimatorController c;
    c.name = "player";
    c.parameters = {{"base_move", Type::Bool, 1}, {"base_speed", Type::Float, 0.5f}, {"attack_l_num", Type::Int, 2},
                    {"hit", Type::Trigger}};
    // The default state is also a key of the length table, which is what makes a state playable by
    // name here.
    c.defaultState = "idle";
    c.stateLengths = {{"idle", 1.0f}, {"attack", 0.8f}};
    return c;
}

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() { Time::Reset(); }
    ~AnimatorTest() override { Time::Reset(); }

    void Frames(int count, float dt) {
        for (int i = 0; i < count; ++i) scene.RunFrame(dt);
    }

    Scene scene;
    // Must stay below `scene`: members initialize in declaration order, and this initializer
    // already creates an object in it.
    Animator* animator = scene.CreateObject("Player")->AddComponent<Animator>(PlayerController());
};

}  // namespace

TEST_F(AnimatorTest, DeclaredParametersStartAtTheirValuesAndReadBackWhatWasSet) {
    EXPECT_TRUE(animator->GetBool("base_move"));
    EXPECT_FLOAT_EQ(animator->GetFloat("base_speed"), 0.5f);
    EXPECT_EQ(animator->GetInteger("attack_l_num"), 2);
    EXPECT_FALSE(animator->IsTriggerSet("hit"));

    animator->SetBool("base_move", false);
    animator->SetFloat("base_speed", 1.6f);
    animator->SetInteger("attack_l_num", 3);
    EXPECT_FALSE(animator->GetBool("base_move"));
    EXPECT_FLOAT_EQ(animator->GetFloat("base_speed"), 1.6f);
    EXPECT_EQ(animator->GetInteger("attack_l_num"), 3);
}

TEST_F(AnimatorTest, TriggerCountsFiringsAndStaysSetUntilReset) {
    animator->SetTrigger("hit");
    // Two firings with no reset between them give a count of 2, while the set flag simply stays
    // true.
    animator->SetTrigger("hit");
    EXPECT_TRUE(animator->IsTriggerSet("hit"));
    EXPECT_EQ(animator->GetTriggerCount("hit"), 2);
    // Running frames does not consume the trigger; an explicit reset is needed to clear it.
    Frames(3, 0.02f);
    EXPECT_TRUE(animator->IsTriggerSet("hit"));
    animator->ResetTrigger("hit");
    EXPECT_FALSE(animator->IsTriggerSet("hit"));
    // The reset clears the flag but leaves the running count of firings alone.
    EXPECT_EQ(animator->GetTriggerCount("hit"), 2);
}

TEST_F(AnimatorTest, PlaysListedStatesOnly) {
    EXPECT_EQ(animator->currentState(), "idle");
    animator->Play("attack");
    EXPECT_EQ(animator->currentState(), "attack");
    EXPECT_EQ(animator->currentStateLength(), 0.8f);
    // This name is not in the table, so the call leaves the current state as it was.
    animator->Play("atack");
    EXPECT_EQ(animator->currentState(), "attack");
    EXPECT_EQ(animator->GetStateLength("atack"), std::nullopt);

    // Without a table of states any name plays.
    Animator* free = scene.CreateObject("Free")->AddComponent<Animator>();
    free->Play("anything");
    EXPECT_EQ(free->currentState(), "anything");
    EXPECT_EQ(free->currentStateLength(), std::nullopt);
}

TEST_F(AnimatorTest, RecorderClockRunsWithGameTimeAndFreezesOnStop) {
    Frames(5, 0.05f);  // time before the start does not count
    animator->StartRecording(100);
    EXPECT_FLOAT_EQ(animator->recorderStopTime(), 0.0f);
    Frames(10, 0.05f);
    EXPECT_NEAR(animator->recorderStopTime(), 0.5f, 1e-5);

    Time::SetTimeScale(0.5f);  // game time, not real time
    // Four frames of 0.05 s at half scale add 0.1 s, taking the clock from 0.5 to 0.6.
    Frames(4, 0.05f);
    EXPECT_NEAR(animator->recorderStopTime(), 0.6f, 1e-5);
    Time::SetTimeScale(1.0f);

    animator->StopRecording();
    Frames(10, 0.05f);
    EXPECT_NEAR(animator->recorderStopTime(), 0.6f, 1e-5);
    EXPECT_FALSE(animator->isRecording());

    animator->SetRecorderStopTime(0.0f);
    EXPECT_FLOAT_EQ(animator->recorderStopTime(), 0.0f);

    // A restart counts from 0 again; setting the time of a running clock moves it.
    animator->StartRecording(100);
    Frames(2, 0.05f);
    EXPECT_NEAR(animator->recorderStopTime(), 0.1f, 1e-5);
    animator->SetRecorderStopTime(0.3f);
    Frames(2, 0.05f);
    EXPECT_NEAR(animator->recorderStopTime(), 0.4f, 1e-5);
}

#ifndef NDEBUG
using AnimatorDeathTest = AnimatorTest;

TEST_F(AnimatorDeathTest, UndeclaredOrMistypedNamesAbortWithTheName) {
    // This style runs the death test in a freshly started process, which is slower but does not
    // depend on the state of other threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(animator->SetBool("base_mvoe", true), "\"base_mvoe\" is not a declared parameter");
    // The expected text is a regular expression, so the parentheses of the message are escaped.
    EXPECT_DEATH(animator->GetFloat("speed"), "GetFloat\\(\"speed\"\\)");
    EXPECT_DEATH(animator->SetFloat("base_move", 1.0f), "\"base_move\" is a bool parameter, not a float one");
    EXPECT_DEATH(animator->SetTrigger("base_speed"), "base_speed");
}
#else
TEST_F(AnimatorTest, UndeclaredOrMistypedNamesAreIgnoredInRelease) {
    animator->SetBool("base_mvoe", true);
    animator->SetFloat("base_move", 0.0f);
    // Reading an undeclared bool gives false, and the earlier set did not declare it.
    EXPECT_FALSE(animator->GetBool("base_mvoe"));
    EXPECT_TRUE(animator->GetBool("base_move"));
    EXPECT_FALSE(animator->HasParameter("base_mvoe"));
}
#endif
