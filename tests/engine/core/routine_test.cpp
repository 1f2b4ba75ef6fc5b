/*
 * Checks routines, the coroutines that a component starts and the engine resumes at set phases of
 * the frame. Waiter's routines write marks into the journal as they get past their waits, while
 * FrameGuard counts the coroutine frames that are alive. StartRoutine runs the body up to its
 * first wait; from there RunFrame resumes it once the wait is over. A stopped routine's handle
 * reads finished at once, but its memory may be released later, so tests check marks, handles and
 * the count separately.
 */
#include "Probe.h"

#include "engine/time/WaitForEndOfFrame.h"
#include "engine/time/WaitForFixedUpdate.h"
#include "engine/time/WaitForNextFrame.h"
#include "engine/time/WaitForSeconds.h"
#include "engine/time/WaitForSecondsRealtime.h"

#include <gmock/gmock.h>

#include <stdexcept>

using engine::Routine;
using engine::RoutineHandle;
using engine::Time;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Counts how many coroutine frames holding one are alive.
struct FrameGuard {
    int* alive;
    explicit FrameGuard(int* a) : alive(a) { ++*alive; }
    ~FrameGuard() { --*alive; }
};

}  // namespace

// Runs waiting routines and writes what they reach into the journal.
class Waiter : public engine::Component {
public:
    explicit Waiter(Journal& j) : journal(j) {}
    Journal& journal;
    // The guards point here, so routine frames have to be destroyed before this component is.
    int framesAlive = 0;

    void FixedUpdate() override { journal.lines.push_back("FixedUpdate"); }
    void Update() override { journal.lines.push_back("Update"); }
    void LateUpdate() override { journal.lines.push_back("LateUpdate"); }

    // The time is taken by value, which copies it into the coroutine frame; a reference could
    // dangle after the first wait.
    Routine GameSeconds(float s) {
        FrameGuard g(&framesAlive);
        co_await engine::WaitForSeconds(s);
        journal.lines.push_back("game");
    }
    Routine RealSeconds(float s) {
        FrameGuard g(&framesAlive);
        co_await engine::WaitForSecondsRealtime(s);
        journal.lines.push_back("real");
    }
    // Has no end of its own, so its guard goes when the engine destroys the suspended frame.
    Routine Forever() {
        FrameGuard g(&framesAlive);
        for (;;) {
            co_await engine::WaitForNextFrame();
            journal.lines.push_back("tick");
        }
    }
    Routine Steps() {
        journal.lines.push_back("begin");
        co_await engine::WaitForFixedUpdate();
        journal.lines.push_back("after step");
        co_await engine::WaitForEndOfFrame();
        journal.lines.push_back("end of frame");
        co_await engine::WaitForNextFrame();
        journal.lines.push_back("next frame");
    }
    Routine StopsItself() {
        FrameGuard g(&framesAlive);
        co_await engine::WaitForNextFrame();
        // Stops this routine as well but cannot interrupt code that is running: the next line is
        // still reached, and the wait after it is where the routine ends.
        StopAllRoutines();
        journal.lines.push_back("stopping");
        co_await engine::WaitForNextFrame();
        journal.lines.push_back("never");
    }
    Routine Throws() {
        FrameGuard g(&framesAlive);
        co_await engine::WaitForNextFrame();
        throw std::runtime_error("broken routine");
    }
    Routine AwaitsOther(RoutineHandle other) {
        co_await other;
        journal.lines.push_back("other done");
    }
};

class RoutineTest : public SceneTest {
protected:
    Waiter* MakeWaiter(const char* name = "w") { return scene.CreateObject(name)->AddComponent<Waiter>(journal); }
    // Empties the journal as Take does but drops the frame callbacks, so tests see just the
    // routines' own marks.
    std::vector<std::string> Marks() {
        std::vector<std::string> out;
        for (auto& l : journal.Take())
            if (l != "Update" && l != "LateUpdate" && l != "FixedUpdate") out.push_back(l);
        return out;
    }
};

TEST_F(RoutineTest, GameTimeStandsStillAtTimeScaleZeroRealTimeDoesNot) {
    Waiter* w = MakeWaiter();
    w->StartRoutine(w->GameSeconds(1.0f));
    w->StartRoutine(w->RealSeconds(1.0f));
    Time::SetTimeScale(0.0f);
    // 19 x 0.05 s is 0.95 s, one frame short of the wait.
    for (int i = 0; i < 19; ++i) scene.RunFrame(0.05f);
    EXPECT_THAT(Marks(), IsEmpty());
    scene.RunFrame(0.05f);  // 1 s of real time
    EXPECT_THAT(Marks(), ElementsAre("real"));
    // Two more real seconds pass while game time stands still, so the other routine must stay
    // asleep.
    for (int i = 0; i < 40; ++i) scene.RunFrame(0.05f);
    EXPECT_THAT(Marks(), IsEmpty());
    EXPECT_FLOAT_EQ(Time::time(), 0.0f);

    Time::SetTimeScale(2.0f);
    for (int i = 0; i < 9; ++i) scene.RunFrame(0.05f);
    EXPECT_THAT(Marks(), IsEmpty());
    scene.RunFrame(0.05f);  // 10 frames x 0.1 s of game time
    EXPECT_THAT(Marks(), ElementsAre("game"));
    EXPECT_EQ(w->framesAlive, 0);
}

TEST_F(RoutineTest, RoutineRunsAtOnceUpToItsFirstWaitThenAtItsPhases) {
    Waiter* w = MakeWaiter();
    w->StartRoutine(w->Steps());
    EXPECT_THAT(journal.Take(), ElementsAre("begin"));
    scene.RunFrame(0.02f);  // one step; the waiter starts in this frame, so its FixedUpdate waits
    EXPECT_THAT(journal.Take(), ElementsAre("after step", "Update", "LateUpdate", "end of frame"));
    scene.RunFrame(0.01f);  // no physics step this frame
    // The wait for the next frame ends between Update and LateUpdate. With 0.01 s the frame is
    // shorter than a 0.02 s step, so FixedUpdate is missing.
    EXPECT_THAT(journal.Take(), ElementsAre("Update", "next frame", "LateUpdate"));
}

TEST_F(RoutineTest, WaitingASecondTakesWholeFramesAndNeverResumesInItsOwnFrame) {
    Waiter* w = MakeWaiter();
    // Even a wait of zero gives up control: the mark is written in the following frame and not by
    // StartRoutine itself.
    w->StartRoutine(w->GameSeconds(0.0f));
    EXPECT_THAT(Marks(), IsEmpty());
    scene.RunFrame(0.02f);
    EXPECT_THAT(Marks(), ElementsAre("game"));

    // 1 s at 0.02 s a frame is 50 frames. 0.02 has no exact float form, so a strict comparison of
    // summed times could end the wait a frame late.
    w->StartRoutine(w->GameSeconds(1.0f));
    for (int i = 0; i < 49; ++i) scene.RunFrame(0.02f);
    EXPECT_THAT(Marks(), IsEmpty());
    scene.RunFrame(0.02f);  // 50 x 0.02 s: float noise must not cost a frame
    EXPECT_THAT(Marks(), ElementsAre("game"));
}

TEST_F(RoutineTest, RoutinesEndWithTheirComponent) {
    Waiter* w = MakeWaiter();
    RoutineHandle h = w->StartRoutine(w->Forever());
    scene.RunFrame(0.02f);
    EXPECT_THAT(Marks(), ElementsAre("tick"));
    engine::Destroy(w);
    // The handle reports the end at once, before the component is released.
    EXPECT_TRUE(h.finished());
    scene.RunFrame(0.02f);  // released, with its routine frame
    EXPECT_THAT(Marks(), IsEmpty());
    EXPECT_EQ(scene.routines().running(), 0u);
}

TEST_F(RoutineTest, RoutinesEndWhenTheObjectOrAParentIsDeactivated) {
    engine::GameObject* parent = scene.CreateObject("parent");
    Waiter* w = scene.CreateObject("w", parent->transform())->AddComponent<Waiter>(journal);
    w->StartRoutine(w->Forever());
    parent->SetActive(false);
    EXPECT_EQ(w->framesAlive, 1);  // stopped at once, frame destroyed at a safe point
    scene.RunFrame(0.02f);
    EXPECT_EQ(w->framesAlive, 0);
    // Switching the parent back on does not bring the routine back; it would have to be started
    // again.
    parent->SetActive(true);
    scene.RunFrame(0.02f);
    EXPECT_THAT(Marks(), IsEmpty());  // deactivation ended it for good

    // Disabling the component alone does not end its routines.
    w->StartRoutine(w->Forever());
    w->SetEnabled(false);
    scene.RunFrame(0.02f);
    EXPECT_THAT(Marks(), ElementsAre("tick"));
}

TEST_F(RoutineTest, OnAnInactiveObjectARoutineDoesNotStart) {
    Waiter* w = MakeWaiter();
    w->gameObject()->SetActive(false);
    // The body does not run here, so no guard is made, and the empty handle that comes back counts
    // as finished.
    RoutineHandle h = w->StartRoutine(w->Forever());
    EXPECT_FALSE(h);
    EXPECT_TRUE(h.finished());
    EXPECT_EQ(w->framesAlive, 0);
}

TEST_F(RoutineTest, StopByHandleOnlyFromItsOwner) {
    Waiter* w = MakeWaiter("w");
    Waiter* other = MakeWaiter("other");
    RoutineHandle h = w->StartRoutine(w->Forever());
    // The handle belongs to w, so this request is ignored and the routine still ticks below.
    other->StopRoutine(h);
    scene.RunFrame(0.02f);
    EXPECT_THAT(Marks(), ElementsAre("tick"));
    w->StopRoutine(h);
    // Stopping a second time, or with an empty handle, has no effect.
    w->StopRoutine(h);
    w->StopRoutine(RoutineHandle());
    scene.RunFrame(0.02f);
    EXPECT_THAT(Marks(), IsEmpty());
    EXPECT_EQ(w->framesAlive, 0);
}

TEST_F(RoutineTest, StoppingFromInsideTheRoutineIsSafe) {
    Waiter* w = MakeWaiter();
    // Started first and so resumed first, which lets it stop the Forever routine before that one
    // writes a tick.
    w->StartRoutine(w->StopsItself());
    w->StartRoutine(w->Forever());
    scene.RunFrame(0.02f);
    EXPECT_THAT(Marks(), ElementsAre("stopping"));  // the second one was stopped before its turn
    scene.RunFrame(0.02f);
    EXPECT_THAT(Marks(), IsEmpty());
    EXPECT_EQ(w->framesAlive, 0);
}

TEST_F(RoutineTest, ThrowingRoutineEndsAndTheOthersGoOn) {
    Waiter* w = MakeWaiter();
    RoutineHandle bad = w->StartRoutine(w->Throws());
    w->StartRoutine(w->Forever());
    // The exception leaves the body past its guard, which lowers the count, and the frame goes on
    // to the Forever routine, the one still alive at the end.
    scene.RunFrame(0.02f);
    EXPECT_TRUE(bad.finished());
    EXPECT_THAT(Marks(), ElementsAre("tick"));
    EXPECT_EQ(w->framesAlive, 1);
}

TEST_F(RoutineTest, RoutineCanWaitForAnother) {
    Waiter* w = MakeWaiter();
    RoutineHandle inner = w->StartRoutine(w->GameSeconds(0.05f));
    w->StartRoutine(w->AwaitsOther(inner));
    scene.RunFrame(0.02f);
    EXPECT_THAT(Marks(), IsEmpty());
    // Game time is now 0.06 s, past the 0.05 s wait. The waiting routine goes on in the same frame
    // as the one it waits for ends.
    scene.RunFrame(0.04f);
    EXPECT_THAT(Marks(), ElementsAre("game", "other done"));
    // Waiting for a routine that is already over goes straight on.
    w->StartRoutine(w->AwaitsOther(inner));
    // This mark was written inside StartRoutine, with no frame run in between.
    EXPECT_THAT(Marks(), ElementsAre("other done"));
}

TEST_F(RoutineTest, ClosingTheSceneDestroysSuspendedRoutineFrames) {
    int alive = 0;
    {
        engine::Scene inner;
        Waiter* w = inner.CreateObject("w")->AddComponent<Waiter>(journal);
        w->StartRoutine(w->Forever());
        w->StartRoutine(w->GameSeconds(100.0f));
        alive = w->framesAlive;
        EXPECT_EQ(alive, 2);
        // The frames must be gone before the component: the guard points into it.
    }
    // Creating the inner scene made it the current one, so the fixture's scene is set again here.
    engine::Scene::SetCurrent(&scene);
    EXPECT_THAT(Marks(), IsEmpty());
}

TEST_F(RoutineTest, RoutineNotStartedIsFreedWithItsObject) {
    Waiter* w = MakeWaiter();
    {
        Routine r = w->Forever();  // never started: frame freed here
    }
    // Calling a routine method does not begin its body, so Steps writes no mark. Moving hands the
    // coroutine over and leaves the source empty.
    Routine moved = w->Steps();
    Routine taken = std::move(moved);
    EXPECT_FALSE(moved);
    EXPECT_TRUE(taken);
    // Zero shows that the body of Forever did not get as far as its guard.
    EXPECT_EQ(w->framesAlive, 0);
    EXPECT_THAT(journal.Take(), IsEmpty());
}
