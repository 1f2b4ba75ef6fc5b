/*
 * Checks how frame time is cut into fixed steps, first on a bare FixedStepAccumulator and then
 * through Time, whose BeginFrame returns the number of steps due. What does not fill a step is
 * carried into the next frame.
 */
#include "engine/time/FixedStepAccumulator.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <limits>

using engine::FixedStepAccumulator;
using engine::Time;

// Time keeps its state in statics, so it is reset on both sides of a test and nothing leaks into
// the next one.
class TimeTest : public ::testing::Test {
protected:
    TimeTest() { Time::Reset(); }
    ~TimeTest() override { Time::Reset(); }
};

TEST(FixedStepAccumulatorTest, CarriesTheRemainderAndAbsorbsFloatNoise) {
    // Three frames of 0.05 make 0.15: 7 steps of 0.02 with 0.01 left over. Four of 0.015 give 0,
    // 1, 1 and 1 steps, the last on a sum that rounding can leave just short of 0.02.
    struct Case {
        float frame;
        int frames;
        int steps;
    };
    // Frame times as floats, as the driver hands them over.
    const Case cases[] = {{0.05f, 3, 7}, {0.02f, 50, 50}, {0.01f, 100, 50}, {1.0f / 60.0f, 60, 50},
                          {0.1f, 10, 50}, {0.015f, 4, 3}, {0.0f, 10, 0}};
    for (const Case& c : cases) {
        FixedStepAccumulator acc;
        int steps = 0;
        for (int i = 0; i < c.frames; ++i) steps += acc.Add(c.frame, 0.02f);
        EXPECT_EQ(steps, c.steps) << c.frames << " frames of " << c.frame;
    }
}

TEST(FixedStepAccumulatorTest, RefusesNonsense) {
    FixedStepAccumulator acc;
    EXPECT_EQ(acc.Add(-1.0, 0.02), 0);
    EXPECT_EQ(acc.Add(std::numeric_limits<double>::quiet_NaN(), 0.02), 0);
    EXPECT_EQ(acc.Add(std::numeric_limits<double>::infinity(), 0.02), 0);
    EXPECT_EQ(acc.Add(1.0, 0.0), 0);
    // Refused input leaves nothing behind, not even the valid 1.0 given with a zero step. A NaN
    // kept here would spoil all later sums.
    EXPECT_EQ(acc.remainder(), 0.0);
}

TEST_F(TimeTest, FrameAdvancesScaledAndUnscaledTime) {
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::BeginFrame(0.05f), 2);
    Time::SetTimeScale(0.5f);
    EXPECT_EQ(Time::BeginFrame(0.1f), 3);  // 0.01 carried + 0.05
    EXPECT_EQ(Time::frameCount(), 2);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    // Scaled time is 0.05 + 0.1 * 0.5 = 0.1, unscaled 0.05 + 0.1 = 0.15.
    EXPECT_FLOAT_EQ(Time::time(), 0.1f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.15f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 0.15f);

    // Inside a fixed step deltaTime gives the step length; ending the step brings the frame's own
    // 0.05 back.
    Time::BeginFixedStep();
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.02f);
    EXPECT_TRUE(Time::inFixedTimeStep());
    Time::EndFixedStep();
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FALSE(Time::inFixedTimeStep());
}

TEST_F(TimeTest, BadValuesAreRefused) {
    Time::SetTimeScale(-1.0f);
    Time::SetTimeScale(std::numeric_limits<float>::quiet_NaN());
    // A refused value leaves the former one in force.
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    Time::SetFixedDeltaTime(0.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    Time::SetFixedDeltaTime(0.01f);
    EXPECT_EQ(Time::BeginFrame(0.05f), 5);
    EXPECT_EQ(Time::BeginFrame(-3.0f), 0);  // a backwards clock is a zero-length frame
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.05f);
    Time::Reset();
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_EQ(Time::frameCount(), 0);
}
