/*
 * Drives one counting component through both frame drivers: HeadlessDriver, which is told the
 * step, and MainLoop, which derives it from a clock. A manual clock stands in for real waiting, so
 * pacing and stalls are checked without delay. Time, the quit flag and the current scene are
 * global; the fixture resets the first two around each test.
 */
#include "engine/app/FrameClock.h"
#include "engine/app/HeadlessDriver.h"
#include "engine/app/MainLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/services/Application.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <vector>

using engine::HeadlessDriver;
using engine::MainLoop;
using engine::Time;

namespace {

// A clock that moves only by the sleeps asked of it, plus any time the "work" takes.
class ManualClock : public engine::FrameClock {
public:
    double now = 100.0;
    double workPerCall = 0.0;
    std::vector<double> sleeps;
    double Now() override {
        // Charging each reading makes a frame appear to take time, which shortens the sleep that
        // follows.
        now += workPerCall;
        return now;
    }
    void SleepUntil(double when) override {
        // Recorded before the clock moves; a deadline already passed gives a negative entry and
        // leaves the time unchanged.
        sleeps.push_back(when - now);
        if (when > now) now = when;
    }
};

class Counter : public engine::Component {
public:
    int updates = 0;
    int fixed = 0;
    float lastDt = 0;
    void Update() override {
        ++updates;
        lastDt = Time::deltaTime();
    }
    void FixedUpdate() override { ++fixed; }
};

class DriverTest : public ::testing::Test {
protected:
    DriverTest() {
        Time::Reset();
        engine::Application::ResetQuit();
        counter = scene.CreateObject("counter")->AddComponent<Counter>();
    }
    ~DriverTest() override {
        Time::Reset();
        engine::Application::ResetQuit();
    }
    engine::Scene scene;
    Counter* counter;
};

}  // namespace

TEST_F(DriverTest, HeadlessRunForStepsWholeFramesDeterministically) {
    HeadlessDriver driver;
    EXPECT_EQ(driver.RunFor(1.0f, 0.02f), 50);
    EXPECT_EQ(counter->updates, 50);
    EXPECT_EQ(counter->fixed, 49);  // it started in the first frame, after that frame's step
    EXPECT_NEAR(Time::time(), 1.0f, 1e-5f);
    EXPECT_EQ(driver.RunFor(0.05f, 0.02f), 3);  // a partial frame counts
    EXPECT_EQ(driver.RunFor(0.0f, 0.02f), 0);
    EXPECT_EQ(driver.RunFor(1.0f, 0.0f), 0);
    // Float rounding must not add a partial frame: 0.15 / 0.05 is 3, not 4.
    EXPECT_EQ(HeadlessDriver::FramesFor(0.15f, 0.05f), 3);
    EXPECT_EQ(HeadlessDriver::FramesFor(1.0f, 1.0f / 60.0f), 60);
    driver.Frames(2, 0.1f);
    EXPECT_FLOAT_EQ(counter->lastDt, 0.1f);
    // The runs add up to 50 + 3 + 2; the two empty runs and the static FramesFor calls add none.
    EXPECT_EQ(Time::frameCount(), 55);
}

TEST_F(DriverTest, WithoutASceneOnlyTimeAdvances) {
    engine::Scene::SetCurrent(nullptr);
    HeadlessDriver().Step(0.5f);
    EXPECT_EQ(counter->updates, 0);
    EXPECT_FLOAT_EQ(Time::time(), 0.5f);
    // The fixture does not restore this global itself, so the test does.
    engine::Scene::SetCurrent(&scene);
}

TEST_F(DriverTest, MainLoopPacesFramesAtTheTargetRate) {
    ManualClock clock;
    clock.workPerCall = 0.001;
    MainLoop loop(clock, 50);
    int frames = 0;
    // The condition is asked before each frame: true for 0 to 4, then false, giving five frames.
    EXPECT_EQ(loop.Run([&] { return frames++ < 5; }), 5);
    EXPECT_EQ(counter->updates, 5);
    ASSERT_EQ(clock.sleeps.size(), 4u);  // the first frame does not wait
    for (double s : clock.sleeps) EXPECT_GT(s, 0.015);
    EXPECT_NEAR(counter->lastDt, 0.02f, 1e-3f);
    // Five periods of 0.02 s, so the first frame counts for about a full one although it did not
    // wait.
    EXPECT_NEAR(Time::unscaledTime(), 0.1, 2e-3);
}

TEST_F(DriverTest, MainLoopClampsAStallAndStopsOnQuit) {
    ManualClock clock;
    MainLoop loop(clock, 0);
    loop.RunFrame();
    clock.now += 30.0;  // the process was suspended
    loop.RunFrame();
    EXPECT_FLOAT_EQ(counter->lastDt, MainLoop::kDefaultMaximumDeltaTime);
    EXPECT_TRUE(clock.sleeps.empty());  // unpaced
    // Without the clamp, a gap of 30 s would call for far more catch-up steps.
    EXPECT_LE(counter->fixed, 17);

    engine::Application::Quit();
    // A quit already requested stops the loop before its first frame.
    EXPECT_EQ(loop.Run(), 0);
}
