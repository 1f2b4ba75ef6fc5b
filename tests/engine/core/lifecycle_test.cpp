/*
 * Checks when a component's callbacks run and in what order. Awake and OnEnable come at once with
 * creation or first activation; Start comes in the next frame before the first Update, and
 * FixedUpdate begins a frame later because the physics phase lies before Start. Probes record
 * their calls in the journal, and tests compare it after each step. Other small components change
 * the scene or throw from within a callback, to check that the frame copes.
 */
#include "Probe.h"

#include <gmock/gmock.h>

using engine::Time;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LifecycleTest : public SceneTest {};

TEST_F(LifecycleTest, CallbackOrderAcrossTwoFramesFollowsCreation) {
    MakeProbe("a");
    MakeProbe("b");
    EXPECT_THAT(journal.Take(), ElementsAre("a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"));

    scene.RunFrame(0.02f);  // one physics step, but nothing has started yet
    // A phase is finished for both objects before the next one begins, so b has already started
    // when a gets its Update.
    EXPECT_THAT(journal.Take(),
                ElementsAre("a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"));

    scene.RunFrame(0.02f);
    EXPECT_THAT(journal.Take(), ElementsAre("a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update",
                                            "a.LateUpdate", "b.LateUpdate"));
}

TEST_F(LifecycleTest, InactiveObjectsAndDisabledComponentsGetNoFrameCallbacks) {
    Probe* hidden = MakeProbe("hidden");
    Probe* off = MakeProbe("off");
    Probe* child = MakeProbe("child", hidden->transform());
    journal.Take();
    // Turning the parent off reaches the child through the tree: it gets OnDisable although its
    // own flag stays true.
    hidden->gameObject()->SetActive(false);
    off->SetEnabled(false);
    EXPECT_THAT(journal.Take(), ElementsAre("hidden.OnDisable", "child.OnDisable", "off.OnDisable"));
    EXPECT_FALSE(child->gameObject()->activeInHierarchy());
    EXPECT_TRUE(child->gameObject()->activeSelf());

    for (int i = 0; i < 3; ++i) scene.RunFrame(0.05f);
    EXPECT_THAT(journal.Take(), IsEmpty());

    // Back on: OnEnable, then Start before the first update of each.
    off->SetEnabled(true);
    hidden->gameObject()->SetActive(true);
    scene.RunFrame(0.02f);
    // Start follows the order of enabling, with off first, while Update and LateUpdate go by
    // creation, with hidden first.
    EXPECT_THAT(journal.Take(),
                ElementsAre("off.OnEnable", "hidden.OnEnable", "child.OnEnable", "off.Start", "hidden.Start",
                            "child.Start", "hidden.Update", "off.Update", "child.Update", "hidden.LateUpdate",
                            "off.LateUpdate", "child.LateUpdate"));
}

TEST_F(LifecycleTest, AwakeWaitsForFirstActivationAndRunsOnce) {
    engine::GameObject* parent = scene.CreateObject("parent");
    parent->SetActive(false);
    Probe* p = MakeProbe("p", parent->transform());
    // Keeps the two conditions apart: Awake needs an active object, while OnEnable needs an
    // enabled component as well.
    p->SetEnabled(false);
    EXPECT_THAT(journal.Take(), IsEmpty());

    parent->SetActive(true);  // awake, but the component is disabled: no OnEnable
    EXPECT_THAT(journal.Take(), ElementsAre("p.Awake"));
    // A second activation must not repeat Awake.
    parent->SetActive(false);
    parent->SetActive(true);
    p->SetEnabled(true);
    EXPECT_THAT(journal.Take(), ElementsAre("p.OnEnable"));
    EXPECT_TRUE(p->isActiveAndEnabled());
}

TEST_F(LifecycleTest, ComponentDisabledBeforeItsStartStartsWhenEnabledAgain) {
    Probe* p = MakeProbe("p");
    p->SetEnabled(false);
    // This frame passes with the component off; its Start has to stay pending and not be lost.
    scene.RunFrame(0.02f);
    journal.Take();
    p->SetEnabled(true);
    scene.RunFrame(0.02f);
    scene.RunFrame(0.02f);
    EXPECT_THAT(journal.Take(), ElementsAre("p.OnEnable", "p.Start", "p.Update", "p.LateUpdate", "p.FixedUpdate",
                                            "p.Update", "p.LateUpdate"));
}

// Makes a probe during its own Update.
class Spawner : public engine::Component {
public:
    explicit Spawner(Journal& j) : journal(j) {}
    void Update() override {
        // The check limits it to one probe, however many frames are run.
        if (!spawned) spawned = gameObject()->scene()->CreateObject("late")->AddComponent<Probe>(journal, "late");
    }
    Journal& journal;
    Probe* spawned = nullptr;
};

TEST_F(LifecycleTest, ComponentMadeDuringUpdateStartsNextFrame) {
    scene.CreateObject("spawner")->AddComponent<Spawner>(journal);
    // The new probe wakes inside the spawner's Update but is not picked up by the rest of this
    // frame, so neither Update nor LateUpdate follows.
    scene.RunFrame(0.02f);
    EXPECT_THAT(journal.Take(), ElementsAre("late.Awake", "late.OnEnable"));
    scene.RunFrame(0.02f);
    EXPECT_THAT(journal.Take(), ElementsAre("late.Start", "late.Update", "late.LateUpdate"));
}

// Deactivates another object from its OnEnable.
class Switcher : public engine::Component {
public:
    engine::GameObject* other = nullptr;
    // The null check covers an activation that comes before other has been set.
    void OnEnable() override {
        if (other) other->SetActive(false);
    }
};

TEST_F(LifecycleTest, CallbackChangingTheHierarchyDuringActivationIsHonoured) {
    engine::GameObject* root = scene.CreateObject("root");
    root->SetActive(false);
    // Added while root is inactive, so OnEnable has not run yet and other can still be filled in.
    auto* sw = root->AddComponent<Switcher>();
    Probe* child = MakeProbe("child", root->transform());
    sw->other = child->gameObject();
    root->SetActive(true);  // the child is switched off before its turn
    EXPECT_THAT(journal.Take(), IsEmpty());
    EXPECT_FALSE(child->gameObject()->activeInHierarchy());
    // Awake was put off, not lost; it comes with the child's first real activation.
    child->gameObject()->SetActive(true);
    EXPECT_THAT(journal.Take(), ElementsAre("child.Awake", "child.OnEnable"));
}

TEST_F(LifecycleTest, ComponentConstructorSeesItsObject) {
    struct Peek : engine::Component {
        // This initializer runs during construction, so the object must be known before
        // AddComponent begins to construct the component.
        engine::GameObject* seen = gameObject();
    };
    engine::GameObject* o = scene.CreateObject("o");
    EXPECT_EQ(o->AddComponent<Peek>()->seen, o);
}

// Throws from its Update; the frame must go on for the others.
class Faulty : public engine::Component {
public:
    void Update() override { throw std::runtime_error("broken"); }
};

TEST_F(LifecycleTest, ThrowingCallbackDoesNotStopTheFrame) {
    // Created first, so its Update throws before good gets its turn. The exception has to be
    // caught around the single callback, not around the whole phase.
    scene.CreateObject("bad")->AddComponent<Faulty>();
    MakeProbe("good");
    journal.Take();
    scene.RunFrame(0.02f);
    EXPECT_THAT(journal.Take(), ElementsAre("good.Start", "good.Update", "good.LateUpdate"));
}

// Overrides kept private, and an override inherited from a game base class, still run.
class PrivateUpdate : public engine::Component {
public:
    int updates = 0;

private:
    // A private override still overrides the virtual method of the base, so it must be run like a
    // public one.
    void Update() override { ++updates; }
};

class BaseWithUpdate : public engine::Component {
public:
    int updates = 0;
    void Update() override { ++updates; }
};
// Declares no Update of its own, so looking at this class alone would miss the inherited one.
class DerivedKeepsUpdate : public BaseWithUpdate {};

TEST_F(LifecycleTest, OverridesAreFoundWhetherPrivateOrInherited) {
    auto* hidden = scene.CreateObject("a")->AddComponent<PrivateUpdate>();
    auto* derived = scene.CreateObject("b")->AddComponent<DerivedKeepsUpdate>();
    scene.RunFrame(0.02f);
    scene.RunFrame(0.02f);
    // Start comes before Update within the first frame, so two frames give two updates.
    EXPECT_EQ(hidden->updates, 2);
    EXPECT_EQ(derived->updates, 2);
}
