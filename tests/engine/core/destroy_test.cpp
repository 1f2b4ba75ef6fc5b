/*
 * Checks that destruction comes in two stages: handles read none at once, while memory, tree links
 * and callbacks last until the release at the end of a frame. Tests build a small tree in a scene,
 * empty the journal, call Destroy, look at the handles, then run a frame and compare the journal
 * and the object count. The journal is emptied before the act where probes are awake, since
 * creation already writes Awake and OnEnable lines. Small helper components destroy other objects
 * from inside their own callbacks, to cover changes made while the scene is iterating.
 */
#include "Probe.h"

#include "engine/core/Destroy.h"
#include "engine/core/Ref.h"

#include <gmock/gmock.h>

using engine::Ref;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DestroyTest : public SceneTest {};

TEST_F(DestroyTest, HandleReadsNoneAtOnceWhileMemoryLivesUntilFrameEnd) {
    Probe* parent = MakeProbe("parent");
    Probe* child = MakeProbe("child", parent->transform());
    Ref<engine::GameObject> parentRef = parent->gameObject();
    Ref<Probe> childRef = child;
    // This frame uses up Start and the first updates, so what the journal holds later comes from
    // the destruction.
    scene.RunFrame(0.02f);
    journal.Take();

    engine::Destroy(parent->gameObject());
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(childRef.get(), nullptr);
    EXPECT_TRUE(child->gameObject()->destroyed());
    // Raw pointers taken earlier stay readable (ASan would flag a freed block).
    EXPECT_EQ(child->label(), "child");
    EXPECT_EQ(child->transform()->parent(), parent->transform());
    EXPECT_THAT(journal.Take(), IsEmpty());  // callbacks come with the release

    scene.RunFrame(0.02f);
    // OnDisable goes through the whole tree, parent first, before the first OnDestroy. No update
    // lines appear although a whole frame ran, since both objects were destroyed before it began.
    EXPECT_THAT(journal.Take(),
                ElementsAre("parent.OnDisable", "child.OnDisable", "parent.OnDestroy", "child.OnDestroy"));
    EXPECT_EQ(scene.objectCount(), 0u);
    EXPECT_TRUE(scene.roots().empty());
}

// Destroys its target from its Update.
class Killer : public engine::Component {
public:
    engine::GameObject* target = nullptr;
    // Update writes through this without a check, so it must be set before a frame runs.
    bool* targetWasAlive = nullptr;
    void Update() override {
        *targetWasAlive = Ref<engine::GameObject>(target).get() != nullptr;
        engine::Destroy(target);
        engine::Destroy(gameObject());  // and itself, mid-iteration
    }
};

TEST_F(DestroyTest, DestroyDuringUpdateOfAnotherObjectIsSafe) {
    // Created first so that its Update runs before the victim's; the other way round the victim
    // would still get an Update.
    auto* killer = scene.CreateObject("killer")->AddComponent<Killer>();
    Probe* victim = MakeProbe("victim");
    MakeProbe("bystander");
    bool targetWasAlive = false;
    killer->target = victim->gameObject();
    killer->targetWasAlive = &targetWasAlive;
    journal.Take();

    scene.RunFrame(0.02f);
    EXPECT_TRUE(targetWasAlive);
    // The victim, later in the list, gets no Update once destroyed; the bystander carries on.
    EXPECT_THAT(journal.Take(), ElementsAre("victim.Start", "bystander.Start", "bystander.Update",
                                            "bystander.LateUpdate", "victim.OnDisable", "victim.OnDestroy"));
    // The bystander's FixedUpdate shows up now because it had not been started yet when the first
    // frame's physics step ran.
    scene.RunFrame(0.02f);
    EXPECT_THAT(journal.Take(), ElementsAre("bystander.FixedUpdate", "bystander.Update", "bystander.LateUpdate"));
    EXPECT_EQ(scene.objectCount(), 1u);
}

TEST_F(DestroyTest, DestroyingChildrenByIndexSeesAStableList) {
    engine::GameObject* list = scene.CreateObject("list");
    for (int i = 0; i < 4; ++i) MakeProbe("row" + std::to_string(i), list->transform());
    // The bound is read again on each pass, so the count must stay at 4 until the frame ends. If
    // row0 left the list at once, row1 would slide to index 0 and i = 1 would pick row2, leaving
    // row1 and row3 alive.
    for (int i = 0; i < list->transform()->childCount(); ++i)
        engine::Destroy(list->transform()->GetChild(i)->gameObject());
    EXPECT_EQ(list->transform()->childCount(), 4);
    // Lookup by name skips destroyed children even while the count still includes them.
    EXPECT_EQ(list->transform()->Find("row1"), nullptr);
    scene.RunFrame(0.02f);
    EXPECT_EQ(list->transform()->childCount(), 0);
    EXPECT_EQ(scene.objectCount(), 1u);
}

TEST_F(DestroyTest, DestroyComponentLeavesTheObject) {
    Probe* p = MakeProbe("p");
    engine::GameObject* o = p->gameObject();
    Ref<Probe> ref = p;
    journal.Take();
    engine::Destroy(p);
    EXPECT_FALSE(ref);
    // The component is hidden from lookup at once, before its callbacks have run.
    EXPECT_EQ(o->GetComponent<Probe>(), nullptr);
    engine::Destroy(p);  // repeats are ignored
    scene.RunFrame(0.02f);
    EXPECT_THAT(journal.Take(), ElementsAre("p.OnDisable", "p.OnDestroy"));
    EXPECT_FALSE(o->destroyed());
    EXPECT_EQ(o->GetComponents<engine::Component>().size(), 1u);  // the Transform
}

TEST_F(DestroyTest, TransformGoesOnlyWithItsObject) {
    engine::GameObject* o = scene.CreateObject("o");
    // Destroying a Transform has no effect, and neither has a null; the object still counts after
    // the release point.
    engine::Destroy(o->transform());
    engine::Destroy(static_cast<engine::GameObject*>(nullptr));
    scene.RunFrame(0.02f);
    EXPECT_FALSE(o->destroyed());
    EXPECT_EQ(scene.objectCount(), 1u);
}

TEST_F(DestroyTest, NeverAwokenComponentsGetNoOnDestroy) {
    engine::GameObject* o = scene.CreateObject("o");
    // Switched off before the Probe is added, so Awake has not run by the time of the release.
    // Without Awake there is neither OnDisable nor OnDestroy.
    o->SetActive(false);
    o->AddComponent<Probe>(journal, "sleeper");
    engine::Destroy(o);
    scene.RunFrame(0.02f);
    EXPECT_THAT(journal.Take(), IsEmpty());
}

// Destroys further objects and moves one under itself while being destroyed.
class Chain : public engine::Component {
public:
    engine::GameObject* next = nullptr;
    engine::GameObject* adopt = nullptr;
    // Runs during the release, so both calls change what has to be released while that work is
    // under way.
    void OnDestroy() override {
        engine::Destroy(next);
        if (adopt) adopt->transform()->SetParent(transform());
    }
};

TEST_F(DestroyTest, DestroysFromOnDestroyAreReleasedInTheSameFrame) {
    auto* first = scene.CreateObject("first")->AddComponent<Chain>();
    Probe* second = MakeProbe("second");
    Probe* adopted = MakeProbe("adopted");
    first->next = second->gameObject();
    first->adopt = adopted->gameObject();
    journal.Take();
    // The other two live through the whole frame and are drawn in at its end: releasing first
    // destroys second and takes in adopted. A single RunFrame must bring the count from 3 to 0.
    engine::Destroy(first->gameObject());
    scene.RunFrame(0.02f);
    EXPECT_EQ(scene.objectCount(), 0u);
    EXPECT_THAT(journal.Take(),
                ElementsAre("second.Start", "adopted.Start", "second.Update", "adopted.Update", "second.LateUpdate",
                            "adopted.LateUpdate", "second.OnDisable", "second.OnDestroy", "adopted.OnDisable",
                            "adopted.OnDestroy"));
}

TEST_F(DestroyTest, ObjectMadeUnderADestroyedParentGoesWithIt) {
    engine::GameObject* parent = scene.CreateObject("parent");
    engine::Destroy(parent);
    // Creation under a destroyed parent still returns a usable pointer, but the object and the
    // component added to it are born destroyed, so Awake does not run.
    engine::GameObject* late = scene.CreateObject("late", parent->transform());
    EXPECT_TRUE(late->destroyed());
    EXPECT_TRUE(late->AddComponent<Probe>(journal, "late")->destroyed());
    scene.RunFrame(0.02f);
    EXPECT_EQ(scene.objectCount(), 0u);
    EXPECT_THAT(journal.Take(), IsEmpty());
}

// A manager in the usual form: a static handle set in Awake.
class Manager : public engine::Component {
public:
    // Shared by the whole program and not reset by this class; it reads none once the component it
    // points at is destroyed.
    static inline Ref<Manager> instance;
    void Awake() override { instance = this; }
};

TEST(SceneTeardown, ClosingTheSceneDestroysEverythingAndClearsManagers) {
    // Declared outside the block so that it outlives the scene, whose closing still makes the
    // probes write their last lines.
    Journal journal;
    {
        engine::Scene scene;
        EXPECT_EQ(engine::Scene::Current(), &scene);
        scene.CreateObject("manager")->AddComponent<Manager>();
        engine::GameObject* root = scene.CreateObject("root");
        root->AddComponent<Probe>(journal, "root");
        scene.CreateObject("child", root->transform())->AddComponent<Probe>(journal, "child");
        EXPECT_TRUE(Manager::instance);
        journal.Take();
    }
    EXPECT_EQ(engine::Scene::Current(), nullptr);
    EXPECT_FALSE(Manager::instance);
    EXPECT_THAT(journal.Take(), ElementsAre("root.OnDisable", "child.OnDisable", "root.OnDestroy", "child.OnDestroy"));
}

// Not derived from Component, so a Ref to it has to follow a component's life through an unrelated
// interface type.
struct Damageable {
    virtual ~Damageable() = default;
    virtual void TakeDamage(int amount) = 0;
};

class Target : public engine::Component, public Damageable {
public:
    int taken = 0;
    void TakeDamage(int amount) override { taken += amount; }
};

TEST_F(DestroyTest, RefComparesByWhatItReadsAndWorksThroughInterfaces) {
    auto* t = scene.CreateObject("t")->AddComponent<Target>();
    // Damageable is the second base of Target, so this cast may change the address. The handle
    // must still reach the right object and notice its destruction.
    Ref<Damageable> hit = static_cast<Damageable*>(t);
    Ref<Target> same = t;
    Ref<engine::Component> base = same;
    ASSERT_TRUE(hit);
    hit->TakeDamage(3);
    EXPECT_EQ(t->taken, 3);
    EXPECT_TRUE(base == same);
    EXPECT_TRUE(same == t);
    EXPECT_FALSE(same == nullptr);

    Ref<Target> other = scene.CreateObject("u")->AddComponent<Target>();
    EXPECT_FALSE(other == same);
    engine::Destroy(t->gameObject());
    // Here just the component goes, while the line above takes the whole object; the handles read
    // none in both cases.
    engine::Destroy(other.get());
    EXPECT_FALSE(hit);
    EXPECT_TRUE(same == nullptr);
    EXPECT_TRUE(other == same);  // both none

    Ref<Target> cleared = scene.CreateObject("v")->AddComponent<Target>();
    // Empties just this handle; the component itself has not been destroyed.
    cleared.reset();
    EXPECT_FALSE(cleared);
    EXPECT_FALSE(Ref<Damageable>(nullptr));
}

TEST_F(DestroyTest, HandleOutlivesTheSceneAndItsObject) {
    // Declared outside the inner scene, so it is read after both the object and the scene are
    // gone.
    Ref<engine::GameObject> ref;
    {
        engine::Scene inner;
        ref = inner.CreateObject("x");
        EXPECT_TRUE(ref);
    }
    EXPECT_FALSE(ref);
}
