/*
 * Checks the lookups that reach objects and components: by name, path and tag over the scene, and
 * by type within an object, its children or its parents. Tests build small trees with known
 * pointers and compare what comes back. Inactive and destroyed objects drop out of scene-wide
 * results at once, without a frame being run, while lookups by type through the tree take a flag
 * to include inactive ones.
 */
#include "Probe.h"

#include <gmock/gmock.h>

using engine::GameObject;
using engine::Transform;

class Marker : public engine::Component {};
// Derives from Marker so that a lookup for the base type has to find it too, while a lookup for
// this type must pass plain Markers by.
class SpecialMarker : public Marker {};

class FindTest : public SceneTest {};

TEST_F(FindTest, GlobalFindByNameAndPathSeesActiveObjectsOnly) {
    GameObject* canvas = scene.CreateObject("Canvas");
    GameObject* panel = scene.CreateObject("Panel", canvas->transform());
    GameObject* button = scene.CreateObject("Button", panel->transform());
    GameObject* hidden = scene.CreateObject("Hidden", canvas->transform());
    scene.CreateObject("Inner", hidden->transform());
    hidden->SetActive(false);

    // A name without a slash is found below the roots too; with one, the path must begin at a
    // root, and a leading slash changes nothing.
    EXPECT_EQ(scene.Find("Button"), button);
    EXPECT_EQ(scene.Find("Canvas/Panel/Button"), button);
    EXPECT_EQ(scene.Find("/Canvas/Panel"), panel);
    EXPECT_EQ(scene.Find("Panel/Button"), nullptr);  // paths start at a root
    EXPECT_EQ(scene.Find("Hidden"), nullptr);
    EXPECT_EQ(scene.Find("Canvas/Hidden/Inner"), nullptr);
    EXPECT_EQ(scene.Find("Inner"), nullptr);
    EXPECT_EQ(scene.Find(""), nullptr);
    EXPECT_EQ(scene.Find("/"), nullptr);
    // Searching from a Transform does see inactive children, unlike the search over the scene.
    EXPECT_EQ(canvas->transform()->Find("Hidden/Inner")->gameObject()->name, "Inner");

    engine::Destroy(button);
    EXPECT_EQ(scene.Find("Button"), nullptr);
}

TEST_F(FindTest, PathSearchTriesEveryRootOfThatName) {
    // This first Row has no Label, so a search that gave up after the first matching root would
    // return none.
    scene.CreateObject("Row");
    GameObject* second = scene.CreateObject("Row");
    GameObject* label = scene.CreateObject("Label", second->transform());
    EXPECT_EQ(scene.Find("Row/Label"), label);
}

TEST_F(FindTest, TagsFirstAndAll) {
    GameObject* a = scene.CreateObject("a");
    GameObject* b = scene.CreateObject("b", a->transform());
    GameObject* c = scene.CreateObject("c");
    EXPECT_EQ(a->tag, "Untagged");
    a->tag = "Enemy";
    b->tag = "Enemy";
    c->tag = "Enemy";
    c->SetActive(false);
    EXPECT_EQ(scene.FindWithTag("Enemy"), a);
    // c is inactive and so left out, though its tag matches.
    EXPECT_THAT(scene.FindGameObjectsWithTag("Enemy"), ::testing::ElementsAre(a, b));
    EXPECT_EQ(scene.FindWithTag("Player"), nullptr);
    EXPECT_TRUE(b->CompareTag("Enemy"));
    b->tag = "Player";  // tags are plain mutable text
    EXPECT_EQ(scene.FindWithTag("Player"), b);
}

TEST_F(FindTest, ComponentLookupsAcrossTheHierarchy) {
    GameObject* root = scene.CreateObject("root");
    GameObject* mid = scene.CreateObject("mid", root->transform());
    GameObject* leaf = scene.CreateObject("leaf", mid->transform());
    auto* rootMarker = root->AddComponent<Marker>();
    auto* leafSpecial = leaf->AddComponent<SpecialMarker>();
    auto* leafMarker = leaf->AddComponent<Marker>();

    EXPECT_EQ(root->GetComponent<Marker>(), rootMarker);
    EXPECT_EQ(root->GetComponent<SpecialMarker>(), nullptr);
    EXPECT_EQ(leaf->GetComponent<Marker>(), leafSpecial);  // first added that matches
    EXPECT_THAT(leaf->GetComponents<Marker>(), ::testing::ElementsAre(leafSpecial, leafMarker));
    EXPECT_EQ(root->GetComponentInChildren<SpecialMarker>(), leafSpecial);
    // Parents come before children, and within one object the order of adding holds.
    EXPECT_THAT(root->GetComponentsInChildren<Marker>(), ::testing::ElementsAre(rootMarker, leafSpecial, leafMarker));
    // The search upwards starts at the object itself, so leaf finds its own component while mid,
    // having none, goes on to root.
    EXPECT_EQ(leaf->GetComponentInParent<Marker>(), leafSpecial);
    EXPECT_EQ(mid->GetComponentInParent<Marker>(), rootMarker);
    EXPECT_EQ(leafMarker->GetComponent<Transform>(), leaf->transform());

    // Leaf's own active flag is untouched, but being under an inactive parent is enough to hide
    // it.
    mid->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<SpecialMarker>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<SpecialMarker>(true), leafSpecial);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 3u);
    EXPECT_EQ(leaf->GetComponentInParent<Marker>(), rootMarker);  // inactive ones are passed over
    EXPECT_EQ(leaf->GetComponentInParent<Marker>(true), leafSpecial);
}

TEST_F(FindTest, TypeNameDropsNamespaces) {
    GameObject* o = scene.CreateObject("o");
    EXPECT_EQ(o->transform()->TypeName(), "Transform");
    EXPECT_EQ(o->AddComponent<SpecialMarker>()->TypeName(), "SpecialMarker");
    EXPECT_EQ(MakeProbe("p")->TypeName(), "Probe");
}
