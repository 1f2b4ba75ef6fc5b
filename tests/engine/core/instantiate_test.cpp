/*
 * Checks how a template, a function that builds a tree in a scene, is turned into live objects.
 * Instantiate runs the builder with callbacks held back, applies the parent and pose, and then
 * lets Awake and OnEnable run, parents first, so a component waking up sees the finished tree in
 * its final place. Probes write the callback order to the journal, and PoseProbe keeps what it saw
 * in Awake. Failing builders, inactive parents and nested calls are covered as well.
 */
#include "Probe.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Template.h"

#include <gmock/gmock.h>

#include <stdexcept>

using engine::GameObject;
using engine::Quaternion;
using engine::Scene;
using engine::Template;
using engine::Vector3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Notes where it stands, and its parent, when it wakes.
class PoseProbe : public engine::Component {
public:
    Vector3 awakePosition;
    engine::Transform* awakeParent = nullptr;
    bool sawChild = false;
    // The values are taken here because a parent or pose applied after Awake would look right to a
    // test that checked the object afterwards.
    void Awake() override {
        awakePosition = transform()->position();
        awakeParent = transform()->parent();
        sawChild = GetComponentInChildren<Probe>() != nullptr;
    }
};

class InstantiateTest : public SceneTest {
protected:
    // root (PoseProbe, Probe "root") with a child (Probe "child") at local (0, 1, 0).
    Template Sample() {
        // The builder reaches the fixture's journal through this, so it must not run after the
        // test has ended. The journal must also be empty when it is called, or the check inside
        // fails.
        return Template("sample", [this](Scene& s) {
            GameObject* root = s.CreateObject("sample");
            root->AddComponent<PoseProbe>();
            root->AddComponent<Probe>(journal, "root");
            GameObject* child = s.CreateObject("child", root->transform());
            child->transform()->SetLocalPosition({0, 1, 0});
            child->AddComponent<Probe>(journal, "child");
            EXPECT_THAT(journal.lines, IsEmpty());  // nothing runs while the tree is built
            return root;
        });
    }
};

TEST_F(InstantiateTest, AwakeSeesParentAndWorldPose) {
    GameObject* holder = scene.CreateObject("holder");
    holder->transform()->SetPosition({10, 0, 0});
    // The position is in world space: x stays 3 and is not added to the holder's 10.
    GameObject* made = engine::Instantiate(Sample(), holder->transform(), {3, 0, 4}, Quaternion::Euler(0, 90, 0));
    ASSERT_NE(made, nullptr);
    auto* pose = made->GetComponent<PoseProbe>();
    EXPECT_EQ(pose->awakeParent, holder->transform());
    EXPECT_NEAR(pose->awakePosition.x, 3, 1e-5);
    EXPECT_NEAR(pose->awakePosition.z, 4, 1e-5);
    EXPECT_TRUE(pose->sawChild);
    EXPECT_THAT(journal.Take(), ElementsAre("root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"));
    // The child's local offset is turned with the root.
    Vector3 childAt = made->transform()->Find("child")->position();
    // The offset lies along the axis of the 90 degree turn, so the child ends up at (3, 1, 4).
    EXPECT_NEAR(childAt.y, 1, 1e-5);
    EXPECT_NEAR(childAt.x, 3, 1e-5);
}

TEST_F(InstantiateTest, WithParentOnlyKeepsTheTemplatesLocalPose) {
    GameObject* holder = scene.CreateObject("holder");
    holder->transform()->SetPosition({0, 5, 0});
    Template offset([](Scene& s) {
        GameObject* o = s.CreateObject("offset");
        o->transform()->SetLocalPosition({1, 0, 0});
        o->AddComponent<PoseProbe>();
        return o;
    });
    GameObject* made = engine::Instantiate(offset, holder->transform());
    ASSERT_NE(made, nullptr);
    // World position is the holder's (0, 5, 0) plus the template's local (1, 0, 0).
    EXPECT_EQ(made->GetComponent<PoseProbe>()->awakePosition, Vector3(1, 5, 0));
    EXPECT_EQ(made->transform()->localPosition(), Vector3(1, 0, 0));

    // A pose given in the call replaces the template's own, so the local offset of 1 does not
    // remain in x.
    GameObject* rootMade = engine::Instantiate(offset, Vector3(0, 0, 7), Quaternion::identity());
    ASSERT_NE(rootMade, nullptr);
    EXPECT_EQ(rootMade->transform()->parent(), nullptr);
    EXPECT_EQ(rootMade->GetComponent<PoseProbe>()->awakePosition, Vector3(0, 0, 7));
}

TEST_F(InstantiateTest, UnderAnInactiveParentAwakeWaitsForActivation) {
    GameObject* hidden = scene.CreateObject("hidden");
    hidden->SetActive(false);
    // The tree is built and returned, but Awake is put off until the parent is switched on.
    ASSERT_NE(engine::Instantiate(Sample(), hidden->transform()), nullptr);
    EXPECT_THAT(journal.Take(), IsEmpty());
    hidden->SetActive(true);
    EXPECT_THAT(journal.Take(), ElementsAre("root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"));
}

TEST_F(InstantiateTest, InactivePartOfATemplateWakesOnItsOwnActivation) {
    Template t([this](Scene& s) {
        GameObject* root = s.CreateObject("root");
        root->AddComponent<Probe>(journal, "root");
        GameObject* panel = s.CreateObject("panel", root->transform());
        panel->AddComponent<Probe>(journal, "panel");
        // Switched off while the tree is still being built, so the panel has not woken yet and
        // writes no OnDisable.
        panel->SetActive(false);
        return root;
    });
    GameObject* made = engine::Instantiate(t);
    EXPECT_THAT(journal.Take(), ElementsAre("root.Awake", "root.OnEnable"));
    made->transform()->Find("panel")->gameObject()->SetActive(true);
    EXPECT_THAT(journal.Take(), ElementsAre("panel.Awake", "panel.OnEnable"));
}

TEST_F(InstantiateTest, NestedTemplatesRunTheirCallbacksWithTheOuterTree) {
    Template inner([this](Scene& s) {
        GameObject* o = s.CreateObject("inner");
        o->AddComponent<Probe>(journal, "inner");
        return o;
    });
    // Inner is captured by value, so the outer builder does not depend on the local variable.
    Template outer([this, inner](Scene& s) {
        GameObject* o = s.CreateObject("outer");
        o->AddComponent<Probe>(journal, "outer");
        // The nested call must not start callbacks itself, or inner would wake before the outer
        // object that holds it. They wait until the outer tree is complete.
        GameObject* nested = engine::Instantiate(inner, o->transform());
        EXPECT_NE(nested, nullptr);
        EXPECT_THAT(journal.lines, IsEmpty());
        return o;
    });
    GameObject* made = engine::Instantiate(outer);
    ASSERT_NE(made, nullptr);
    EXPECT_THAT(journal.Take(), ElementsAre("outer.Awake", "outer.OnEnable", "inner.Awake", "inner.OnEnable"));
    EXPECT_NE(made->transform()->Find("inner"), nullptr);
}

TEST_F(InstantiateTest, EmptyOrFailingTemplateGivesNoneAndLeavesNothing) {
    EXPECT_EQ(engine::Instantiate(Template()), nullptr);
    // The return type is spelled out because a body without a return statement would be deduced as
    // void. The exception must not leave Instantiate, which reports it as none.
    Template throws([this](Scene& s) -> GameObject* {
        s.CreateObject("half")->AddComponent<Probe>(journal, "half");
        throw std::runtime_error("bad data");
    });
    EXPECT_EQ(engine::Instantiate(throws), nullptr);
    Template none([](Scene& s) -> GameObject* {
        s.CreateObject("stray");
        return nullptr;
    });
    EXPECT_EQ(engine::Instantiate(none), nullptr);
    // The half-built object is already hidden from lookup, and the frame below releases it. It has
    // not woken, so it writes no OnDestroy either.
    EXPECT_EQ(scene.Find("half"), nullptr);
    scene.RunFrame(0.02f);
    EXPECT_EQ(scene.objectCount(), 0u);
    EXPECT_THAT(journal.Take(), IsEmpty());
}

TEST(InstantiateWithoutScene, GivesNone) {
    Template t([](Scene& s) { return s.CreateObject("x"); });
    // This test runs without the fixture, so it makes no scene. It also relies on the scenes of
    // earlier tests having cleared the current one when they closed.
    EXPECT_EQ(Scene::Current(), nullptr);
    EXPECT_EQ(engine::Instantiate(t), nullptr);
}
