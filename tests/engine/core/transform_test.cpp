/*
 * Checks Transform: world poses composed through parents, reparenting, turning and moving, sibling
 * order and lookup by relative path. Tests build small trees in the fixture's scene, mostly
 * through Make, and compare vectors within a tolerance. The expected numbers rest on forward being
 * +z, right +x and up +y, with a turn of +90 about y taking forward to +x. A local point is
 * scaled, then turned, then offset by the parent's position.
 */
#include "Probe.h"

#include <gmock/gmock.h>

using engine::GameObject;
using engine::Quaternion;
using engine::Space;
using engine::Transform;
using engine::Vector3;

namespace {

// Compares by component with a label, so a failure tells which axis is off; results that pass
// through float rotations are seldom exact.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << "x";
    EXPECT_NEAR(a.y, b.y, 1e-4f) << "y";
    EXPECT_NEAR(a.z, b.z, 1e-4f) << "z";
}

}  // namespace

class TransformTest : public SceneTest {
protected:
    Transform* Make(const char* name, Transform* parent = nullptr) { return scene.CreateObject(name, parent)->transform(); }
};

TEST_F(TransformTest, WorldPoseComposesThroughParents) {
    Transform* a = Make("a");
    a->SetPosition({10, 0, 0});
    a->SetRotation(Quaternion::Euler(0, 90, 0));
    a->SetLocalScale({2, 2, 2});
    Transform* b = Make("b", a);
    b->SetLocalPosition({0, 0, 1});

    ExpectNear(b->position(), {12, 0, 0});  // forward of a is +x, scaled by 2
    ExpectNear(b->forward(), {1, 0, 0});
    // The turn that takes +z to +x takes +x to -z.
    ExpectNear(b->right(), {0, 0, -1});
    ExpectNear(b->up(), {0, 1, 0});
    ExpectNear(b->lossyScale(), {2, 2, 2});
    // (0, 1, 1) scaled by 2 is (0, 2, 2), turned is (2, 2, 0), and offset by (10, 0, 0) is (12, 2,
    // 0). The inverse undoes these steps in reverse order.
    ExpectNear(a->TransformPoint({0, 1, 1}), {12, 2, 0});
    ExpectNear(a->InverseTransformPoint({12, 2, 0}), {0, 1, 1});
    // Directions are turned but neither scaled nor offset, so the length stays 1 under a scale of
    // 2.
    ExpectNear(a->TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(a->InverseTransformDirection({1, 0, 0}), {0, 0, 1});

    // Solves for the local position: (10, 4, 0) less a's (10, 0, 0) is (0, 4, 0), which a turn
    // about y leaves alone and the scale halves to (0, 2, 0).
    b->SetPosition({10, 4, 0});
    ExpectNear(b->localPosition(), {0, 2, 0});
    b->SetRotation(Quaternion::identity());
    ExpectNear(b->forward(), {0, 0, 1});
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalPose) {
    Transform* parent = Make("parent");
    parent->SetPositionAndRotation({0, 0, 5}, Quaternion::Euler(0, 180, 0));
    Transform* child = Make("child");
    child->SetPosition({1, 0, 0});

    child->SetParent(parent);  // world pose stays
    ExpectNear(child->position(), {1, 0, 0});
    // (1, 0, 0) less (0, 0, 5) is (1, 0, -5), and the half turn about y flips x and z.
    ExpectNear(child->localPosition(), {-1, 0, 5});
    ExpectNear(child->forward(), {0, 0, 1});

    child->SetParent(nullptr, false);  // local values stay
    ExpectNear(child->position(), {-1, 0, 5});
    // An object that loses its parent joins the roots at the end.
    EXPECT_EQ(scene.roots().back(), child);

    child->SetParent(parent, false);
    // The same local (-1, 0, 5) is half-turned to (1, 0, -5) and offset by (0, 0, 5), which is the
    // starting point again.
    ExpectNear(child->position(), {1, 0, 0});
    EXPECT_EQ(parent->childCount(), 1);
    EXPECT_EQ(parent->GetChild(0), child);
    EXPECT_EQ(child->root(), parent);
    EXPECT_TRUE(child->IsChildOf(*parent));
    EXPECT_FALSE(parent->IsChildOf(*child));
}

TEST_F(TransformTest, ParentingUnderItselfOrAnotherSceneIsRefused) {
    Transform* a = Make("a");
    Transform* b = Make("b", a);
    Transform* c = Make("c", b);
    // c lies two levels below a, so accepting this would close a ring with no root to reach by
    // walking up.
    a->SetParent(c);
    a->SetParent(a);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(c->root(), a);

    engine::Scene other;
    Transform* stranger = other.CreateObject("stranger")->transform();
    stranger->SetParent(a);
    EXPECT_EQ(stranger->parent(), nullptr);
    // Makes the fixture's scene current again before other is destroyed at the end of the test.
    engine::Scene::SetCurrent(&scene);
}

TEST_F(TransformTest, ReparentingUnderInactiveParentDeactivatesAndBack) {
    GameObject* hidden = scene.CreateObject("hidden");
    hidden->SetActive(false);
    Probe* p = MakeProbe("p");
    // Drops what creating p recorded, so the final check sees just the two changes of parent.
    journal.Take();
    p->transform()->SetParent(hidden->transform());
    EXPECT_FALSE(p->gameObject()->activeInHierarchy());
    p->transform()->SetParent(nullptr);
    EXPECT_TRUE(p->gameObject()->activeInHierarchy());
    EXPECT_THAT(journal.Take(), ::testing::ElementsAre("p.OnDisable", "p.OnEnable"));
}

TEST_F(TransformTest, LookAtRotateTranslate) {
    Transform* t = Make("t");
    t->SetPosition({1, 0, 1});
    t->LookAt(Vector3(1, 0, 5));
    ExpectNear(t->forward(), {0, 0, 1});
    t->LookAt(Vector3(5, 0, 1));
    ExpectNear(t->forward(), {1, 0, 0});
    t->LookAt(Vector3(1, 0, 1));  // on itself: unchanged
    ExpectNear(t->forward(), {1, 0, 0});

    t->Translate(0, 0, 2);  // along its own forward
    // t faces +x, so 2 along its own z takes x from 1 to 3.
    ExpectNear(t->position(), {3, 0, 1});
    t->Translate(Vector3(0, 0, 2), Space::World);
    // World axes this time: z goes from 1 to 3 although t still faces +x.
    ExpectNear(t->position(), {3, 0, 3});

    t->SetRotation(Quaternion::identity());
    t->Rotate(0, 90, 0);
    ExpectNear(t->forward(), {1, 0, 0});
    t->Rotate(Vector3(0, 1, 0), -90, Space::World);
    ExpectNear(t->forward(), {0, 0, 1});
    t->SetForward({-1, 0, 0});
    ExpectNear(t->forward(), {-1, 0, 0});
    // A heading of -x is reported as 270 rather than -90.
    ExpectNear(t->eulerAngles(), {0, 270, 0});
    t->SetLocalEulerAngles({0, 90, 0});
    ExpectNear(t->forward(), {1, 0, 0});
}

TEST_F(TransformTest, ChildrenSiblingOrderAndRelativeFind) {
    Transform* root = Make("root");
    Transform* a = Make("a", root);
    Transform* b = Make("b", root);
    Transform* c = Make("c", root);
    Transform* deep = Make("deep", b);
    deep->gameObject()->SetActive(false);
    b->gameObject()->SetActive(false);

    EXPECT_EQ(root->Find("b/deep"), deep);  // inactive ones too
    EXPECT_EQ(root->Find("c"), c);
    EXPECT_EQ(root->Find("deep"), nullptr);  // children only, not any depth
    EXPECT_EQ(root->Find("b/missing"), nullptr);
    EXPECT_EQ(root->Find(""), nullptr);
    EXPECT_EQ(root->GetChild(3), nullptr);
    EXPECT_EQ(root->GetChild(-1), nullptr);

    // The order goes from a, b, c to c, a, b, and a last makes it c, b, a.
    c->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), c);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    a->SetAsLastSibling();
    EXPECT_EQ(root->GetChild(2), a);
    // An index past the end is clamped to the last place, here 2, which gives c, a, b.
    b->SetSiblingIndex(99);
    EXPECT_EQ(b->GetSiblingIndex(), 2);
}

TEST_F(TransformTest, RelativeFindTakesTheFirstMatchingBranch) {
    Transform* root = Make("root");
    Make("slot", root);
    Transform* second = Make("slot", root);
    Transform* icon = Make("icon", second);
    // The first slot has no icon, so the search has to go on to its sibling of the same name
    // instead of giving up there.
    EXPECT_EQ(root->Find("slot/icon"), icon);
}
