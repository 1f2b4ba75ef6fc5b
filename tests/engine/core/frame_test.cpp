/*
 * Checks the order of phases within a frame and the clock values seen in them. Recorder, a scene
 * system, and Clocked, a component, write to the same journal, so their lines show how system
 * steps, callbacks and routines interleave. Game time is cut into fixed physics steps of 0.02 s,
 * with the remainder kept for later frames, while updates, agents and late updates run once per
 * frame.
 */
#include "Probe.h"

#include "engine/core/SceneSystem.h"
#include "engine/time/WaitForFixedUpdate.h"
#include "engine/time/WaitForNextFrame.h"

#include <gmock/gmock.h>

using engine::Scene;
using engine::Time;
using ::testing::ElementsAre;

namespace {

// Notes each of its calls and the frame time it sees.
class Recorder : public engine::SceneSystem {
public:
    explicit Recorder(Journal& j) : journal(j) {}
    Journal& journal;
    int physicsSteps = 0;
    float lastPhysicsDt = 0, lastAgentsDt = 0;
    bool loaded = false;
    void PhysicsStep(Scene&, float dt) override {
        ++physicsSteps;
        lastPhysicsDt = dt;
        journal.lines.push_back("physics");
    }
    void AgentsStep(Scene&, float dt) override {
        lastAgentsDt = dt;
        journal.lines.push_back("agents");
    }
    void OnSceneLoaded(Scene&) override { loaded = true; }
};

class Clocked : public engine::Component {
public:
    explicit Clocked(Journal& j) : journal(j) {}
    Journal& journal;
    float fixedDt = 0, updateDt = 0;
    // Both start with the opposite of the expected value, so a callback that did not run would
    // fail the test.
    bool fixedFlag = false, updateFlag = true;
    void Start() override {
        StartRoutine(AfterStep());
        StartRoutine(NextFrame());
    }
    void FixedUpdate() override {
        fixedDt = Time::deltaTime();
        fixedFlag = Time::inFixedTimeStep();
        journal.lines.push_back("fixed");
    }
    void Update() override {
        updateDt = Time::deltaTime();
        updateFlag = Time::inFixedTimeStep();
        journal.lines.push_back("update");
    }
    void LateUpdate() override { journal.lines.push_back("late"); }
    engine::Routine AfterStep() {
        for (;;) {
            co_await engine::WaitForFixedUpdate();
            journal.lines.push_back("step routine");
        }
    }
    engine::Routine NextFrame() {
        for (;;) {
            co_await engine::WaitForNextFrame();
            journal.lines.push_back("frame routine");
        }
    }
};

}  // namespace

class FrameTest : public SceneTest {};

TEST_F(FrameTest, ThreeFramesOfFiftyMillisecondsRunSevenPhysicsSteps) {
    auto& physics = scene.AddSystem<Recorder>(journal);
    // The frames give 2, 3 and 2 steps: the first leaves 0.01 s over, which makes 0.06 s with the
    // second. Dropping the remainder would give 6 in total.
    for (int i = 0; i < 3; ++i) scene.RunFrame(0.05f);
    EXPECT_EQ(physics.physicsSteps, 7);
    EXPECT_EQ(Time::frameCount(), 3);
    EXPECT_NEAR(Time::time(), 0.15f, 1e-6f);
}

TEST_F(FrameTest, PhasesRunInFrameOrder) {
    scene.AddSystem<Recorder>(journal);
    scene.CreateObject("c")->AddComponent<Clocked>(journal);
    // Gets Start out of the way, since the routines begin there and FixedUpdate is not called
    // before it.
    scene.RunFrame(0.02f);
    journal.Take();
    scene.RunFrame(0.04f);  // two steps
    EXPECT_THAT(journal.Take(), ElementsAre("fixed", "physics", "step routine", "fixed", "physics", "step routine",
                                            "update", "frame routine", "agents", "late"));
}

TEST_F(FrameTest, DeltaTimeIsTheFixedStepInsideAPhysicsStepAndScaledOutside) {
    auto& rec = scene.AddSystem<Recorder>(journal);
    auto* c = scene.CreateObject("c")->AddComponent<Clocked>(journal);
    Time::SetTimeScale(0.5f);
    // At half speed 0.08 s of real time is 0.04 s of game time, or two physics steps. The second
    // frame is needed because Clocked gets no FixedUpdate in the first.
    scene.RunFrame(0.08f);
    scene.RunFrame(0.08f);
    EXPECT_FLOAT_EQ(c->fixedDt, 0.02f);
    EXPECT_TRUE(c->fixedFlag);
    EXPECT_FLOAT_EQ(c->updateDt, 0.04f);
    EXPECT_FALSE(c->updateFlag);
    EXPECT_FLOAT_EQ(rec.lastPhysicsDt, 0.02f);
    EXPECT_FLOAT_EQ(rec.lastAgentsDt, 0.04f);
    EXPECT_EQ(rec.physicsSteps, 4);  // 0.08 s of game time
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.16f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 0.16f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.08f);

    Time::SetTimeScale(0.0f);
    // Even a whole real second adds no game time at scale zero, so no step falls due.
    scene.RunFrame(1.0f);
    EXPECT_EQ(rec.physicsSteps, 4);
}

TEST_F(FrameTest, SystemsAreFoundByTypeAndToldOfTheLoad) {
    EXPECT_EQ(scene.GetSystem<Recorder>(), nullptr);
    auto& rec = scene.GetOrAddSystem<Recorder>(journal);
    // The second call must return the existing system instead of adding another.
    EXPECT_EQ(&scene.GetOrAddSystem<Recorder>(journal), &rec);
    EXPECT_EQ(scene.GetSystem<engine::SceneSystem>(), &rec);
    scene.NotifyLoaded();
    EXPECT_TRUE(rec.loaded);
}
