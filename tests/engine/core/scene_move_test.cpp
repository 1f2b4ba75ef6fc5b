/*
 * Exercises marking object trees to outlive their scene and moving them from one scene to another.
 * The move tests build objects in the fixture's scene, hand roots to MoveRootsTo with a second,
 * empty scene as target, then run frames to see which scene drives the objects. The callbacks
 * caused are read back from the journal, which is emptied just before the step under test so that
 * the next reading holds nothing older.
 */
#include "Probe.h"

#include "engine/core/Destroy.h"
#include "engine/core/DontDestroyOnLoad.h"
#include "engine/core/Transform.h"
#include "engine/time/WaitForFixedUpdate.h"

#include <memory>

using Lines = std::vector<std::string>;

namespace {

// Counts the physics steps its routine has waited through.
class StepCounter : public engine::Component {
public:
    int steps = 0;
    void Awake() override { StartRoutine(Count()); }

private:
    engine::Routine Count() {
        for (;;) {
            co_await engine::WaitForFixedUpdate();
            // Follows the await, so steps stays 0 until a physics step has resumed the routine.
            ++steps;
        }
    }
};

class SceneMoveTest : public SceneTest {
protected:
    // A member of the derived fixture, so it is destroyed before whatever SceneTest itself holds.
    std::unique_ptr<engine::Scene> next = std::make_unique<engine::Scene>();
};

}  // namespace

TEST_F(SceneMoveTest, MarkingAnyObjectMarksTheRootOfItsTree) {
    engine::GameObject* root = MakeProbe("root")->gameObject();
    engine::GameObject* leaf = MakeProbe("leaf", MakeProbe("mid", root->transform())->transform())->gameObject();
    MakeProbe("other");
    EXPECT_TRUE(scene.SurvivingRoots().empty());
    engine::DontDestroyOnLoad(leaf);
    // The mark was put on a leaf two levels down, yet the root is listed; the unmarked tree of
    // "other" stays out.
    EXPECT_EQ(scene.SurvivingRoots(), (std::vector<engine::GameObject*>{root}));
    engine::Destroy(root);
    EXPECT_TRUE(scene.SurvivingRoots().empty());  // a destroyed root goes, marked or not
}

TEST_F(SceneMoveTest, AMovedTreeRunsOnInItsNewSceneWithoutCallbacks) {
    Probe* root = MakeProbe("root");
    scene.RunFrame(0.02f);
    Probe* late = MakeProbe("late", root->transform());  // not started yet
    engine::GameObject* doomed = MakeProbe("doomed", root->transform())->gameObject();
    // Destroyed but not yet released: that happens at the end of a frame, and the next frame run
    // is the new scene's.
    engine::Destroy(doomed);
    const int id = root->gameObject()->stableId();
    journal.Take();

    scene.MoveRootsTo({root->gameObject()}, *next);
    EXPECT_EQ(journal.Take(), Lines{});
    EXPECT_TRUE(scene.roots().empty());
    EXPECT_EQ(scene.objectCount(), 0u);
    EXPECT_EQ(root->scene(), next.get());
    EXPECT_EQ(late->scene(), next.get());
    EXPECT_EQ(root->gameObject()->stableId(), id);
    EXPECT_EQ(next->Find("root/late"), late->gameObject());

    // The new scene starts what was due, releases what was destroyed and updates the rest.
    next->RunFrame(0.02f);
    EXPECT_EQ(journal.Take(), (Lines{"root.FixedUpdate", "late.Start", "root.Update", "late.Update", "root.LateUpdate",
                                     "late.LateUpdate", "doomed.OnDisable", "doomed.OnDestroy"}));
    EXPECT_EQ(next->objectCount(), 2u);
}

TEST_F(SceneMoveTest, ARoutineWaitingForAPhysicsStepGoesOnWaitingThere) {
    auto* counter = scene.CreateObject("counter")->AddComponent<StepCounter>();
    // A frame as long as the fixed step holds one physics step, so the two run later in the new
    // scene take the count from 1 to 3.
    scene.RunFrame(engine::Time::fixedDeltaTime());
    ASSERT_EQ(counter->steps, 1);
    scene.MoveRootsTo({counter->gameObject()}, *next);
    next->RunFrame(engine::Time::fixedDeltaTime());
    next->RunFrame(engine::Time::fixedDeltaTime());
    EXPECT_EQ(counter->steps, 3);
    scene.RunFrame(engine::Time::fixedDeltaTime());  // the old scene no longer runs it
    EXPECT_EQ(counter->steps, 3);
}

TEST_F(SceneMoveTest, OnlyLiveRootsOfTheSceneMove) {
    Probe* root = MakeProbe("root");
    Probe* child = MakeProbe("child", root->transform());
    // A child and a null are passed over; a child changes scene along with its root.
    scene.MoveRootsTo({child->gameObject(), nullptr}, *next);
    EXPECT_EQ(child->scene(), &scene);
    engine::Destroy(root->gameObject());
    // Destroy counts at once here, although no frame has run to release the object.
    scene.MoveRootsTo({root->gameObject()}, *next);
    EXPECT_EQ(root->scene(), &scene);
    EXPECT_TRUE(next->roots().empty());
}
