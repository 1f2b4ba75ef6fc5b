#include "ContactLog.h"

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using engine::GameObject;
using engine::SphereCollider;
using engine::Vector3;
using Lines = std::vector<std::string>;

namespace {

class Contacts : public ::testing::Test {
protected:
    Contacts() { engine::Time::Reset(); }

    // A sphere of radius 0.5 at `x` on the x axis, with a ContactLog.
    SphereCollider* Ball(const std::string& name, float x, bool trigger = true) {
        GameObject* o = scene->CreateObject(name);
        o->transform()->SetPosition({x, 0, 0});
        auto* c = o->AddComponent<SphereCollider>();
        c->isTrigger = trigger;
        o->AddComponent<ContactLog>(&lines);
        return c;
    }
    static void MoveTo(SphereCollider* c, float x) { c->transform()->SetPosition({x, 0, 0}); }
    // One frame of exactly one physics step; returns what was heard in it.
    Lines Step() {
        lines.clear();
        scene->RunFrame(engine::Time::fixedDeltaTime());
        return lines;
    }

    Lines lines;
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>();
};

TEST_F(Contacts, TriggerPairEntersOnceStaysEachStepAndExitsWhenItEnds) {
    auto* a = Ball("a", 0);
    auto* b = Ball("b", 5, false);
    EXPECT_EQ(Step(), Lines{});
    MoveTo(b, 0.9f);
    EXPECT_EQ(Step(), (Lines{"a enter b", "b enter a"}));
    EXPECT_EQ(Step(), (Lines{"a stay b", "b stay a"}));
    EXPECT_EQ(Step(), (Lines{"a stay b", "b stay a"}));
    MoveTo(b, 1.5f);
    EXPECT_EQ(Step(), (Lines{"a exit b", "b exit a"}));
    EXPECT_EQ(Step(), Lines{});
    EXPECT_FALSE(scene->GetSystem<engine::PhysicsWorld>()->IsTouching(*a, *b));
}

TEST_F(Contacts, EveryPhysicsStepOfAFrameCounts) {
    Ball("a", 0);
    Ball("b", 0.5f);
    lines.clear();
    scene->RunFrame(3 * engine::Time::fixedDeltaTime());
    EXPECT_EQ(lines, (Lines{"a enter b", "b enter a", "a stay b", "b stay a", "a stay b", "b stay a"}));
}

TEST_F(Contacts, TouchingCountsAndNonTriggerPairsAreSilent) {
    Ball("a", 0);
    Ball("b", 1.0f);  // surfaces touch
    EXPECT_EQ(Step(), (Lines{"a enter b", "b enter a"}));
    Ball("c", 20, false);
    Ball("d", 20.5f, false);
    EXPECT_EQ(Step(), (Lines{"a stay b", "b stay a"}));
}

TEST_F(Contacts, DestroyedSideSendsNoExitToEither) {
    Ball("a", 0);
    auto* b = Ball("b", 0.5f);
    auto* c = Ball("c", 10);
    auto* d = Ball("d", 10.5f);
    Step();
    engine::Destroy(b->gameObject());  // the whole object
    engine::Destroy(d);                // only the collider
    EXPECT_EQ(Step(), Lines{});
    EXPECT_EQ(Step(), Lines{});
    (void)c;
}

TEST_F(Contacts, DisabledComponentsStillHearContacts) {
    Ball("a", 0);
    auto* b = Ball("b", 0.5f);
    b->GetComponent<ContactLog>()->SetEnabled(false);
    EXPECT_EQ(Step(), (Lines{"a enter b", "b enter a"}));
}

TEST_F(Contacts, SwitchingOffEndsContactsSilentlyAndSwitchingOnEntersAgain) {
    struct Case {
        const char* what;
        void (*off)(SphereCollider*);
        void (*on)(SphereCollider*);
    };
    const Case cases[] = {
        {"collider disabled", [](SphereCollider* c) { c->SetEnabled(false); }, [](SphereCollider* c) { c->SetEnabled(true); }},
        {"object deactivated", [](SphereCollider* c) { c->gameObject()->SetActive(false); },
         [](SphereCollider* c) { c->gameObject()->SetActive(true); }},
        {"parent deactivated", [](SphereCollider* c) { c->transform()->parent()->gameObject()->SetActive(false); },
         [](SphereCollider* c) { c->transform()->parent()->gameObject()->SetActive(true); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        scene = std::make_unique<engine::Scene>();
        Ball("a", 0);
        auto* b = Ball("b", 0.5f);
        b->transform()->SetParent(scene->CreateObject("holder")->transform());
        EXPECT_EQ(Step(), (Lines{"a enter b", "b enter a"}));

        k.off(b);
        EXPECT_EQ(Step(), Lines{});
        EXPECT_EQ(Step(), Lines{});
        k.on(b);
        EXPECT_EQ(Step(), (Lines{"a enter b", "b enter a"}));

        // Off and on again between two steps is still a new contact.
        k.off(b);
        k.on(b);
        EXPECT_EQ(Step(), (Lines{"a enter b", "b enter a"}));
        EXPECT_EQ(Step(), (Lines{"a stay b", "b stay a"}));
    }
}

TEST_F(Contacts, PairsComeInCreationOrder) {
    // Made c, a, b, all overlapping at the origin; positions differ so that grid order and
    // creation order disagree.
    Ball("c", 0.4f);
    Ball("a", 0.0f);
    Ball("b", -0.4f);
    EXPECT_EQ(Step(), (Lines{"c enter a", "a enter c", "c enter b", "b enter c", "a enter b", "b enter a"}));
}

// A component that switches its own object off when it first hears of a contact, as a weapon
// trigger does after landing a hit.
class OffOnEnter : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider&) override { gameObject()->SetActive(false); }
};

class Throws : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider&) override { throw std::runtime_error("boom"); }
};

TEST_F(Contacts, CallbacksMaySwitchThingsOffMidStep) {
    auto* weapon = Ball("weapon", 0);
    weapon->gameObject()->AddComponent<OffOnEnter>();
    Ball("player", 0.5f);
    Ball("bystander", -0.5f);  // made after: its pair with the weapon comes later in the step
    // The weapon's pair with the player is heard by both sides; its later pair with the
    // bystander is not, as the weapon is off by then. The player and the bystander still meet.
    EXPECT_EQ(Step(), (Lines{"weapon enter player", "player enter weapon", "player enter bystander",
                             "bystander enter player"}));
    EXPECT_EQ(Step(), (Lines{"player stay bystander", "bystander stay player"}));
}

TEST_F(Contacts, AFailingCallbackDoesNotStopTheOthers) {
    auto* a = Ball("a", 0);
    a->gameObject()->AddComponent<Throws>();
    a->gameObject()->AddComponent<ContactLog>(&lines);
    Ball("b", 0.5f);
    EXPECT_EQ(Step(), (Lines{"a enter b", "a enter b", "b enter a"}));
}

TEST_F(Contacts, InjectedContactEntersAtOnceStaysAndExitsAtOnce) {
    auto* a = Ball("a", 0);
    auto* b = Ball("b", 50);
    auto& world = *scene->GetSystem<engine::PhysicsWorld>();
    Step();
    lines.clear();
    ASSERT_TRUE(world.InjectContactEnter(*b, *a));
    EXPECT_EQ(lines, (Lines{"a enter b", "b enter a"}));  // creation order, whatever the call's
    EXPECT_TRUE(world.IsTouching(*a, *b));
    EXPECT_EQ(Step(), (Lines{"a stay b", "b stay a"}));
    lines.clear();
    ASSERT_TRUE(world.InjectContactExit(*a, *b));
    EXPECT_EQ(lines, (Lines{"a exit b", "b exit a"}));
    EXPECT_EQ(Step(), Lines{});
    EXPECT_FALSE(world.InjectContactExit(*a, *b));
}

TEST_F(Contacts, InjectionFollowsTheContactRules) {
    auto* a = Ball("a", 0, false);
    auto* b = Ball("b", 50, false);
    auto* t = Ball("t", 80);
    auto& world = *scene->GetSystem<engine::PhysicsWorld>();
    EXPECT_FALSE(world.InjectContactEnter(*a, *b));  // no trigger
    EXPECT_FALSE(world.InjectContactEnter(*a, *a));
    t->SetEnabled(false);
    EXPECT_FALSE(world.InjectContactEnter(*a, *t));
    t->SetEnabled(true);
    ASSERT_TRUE(world.InjectContactEnter(*a, *t));
    lines.clear();
    t->gameObject()->SetActive(false);  // ends it silently
    EXPECT_FALSE(world.InjectContactExit(*a, *t));
    EXPECT_EQ(Step(), Lines{});
    EXPECT_EQ(lines, Lines{});
}

TEST_F(Contacts, ShapesFollowTheTransform) {
    GameObject* parent = scene->CreateObject("parent");
    parent->transform()->SetLocalScale({4, 4, 4});
    parent->transform()->SetEulerAngles({0, 90, 0});  // local +x points along world -z
    GameObject* box = scene->CreateObject("box", parent->transform());
    auto* collider = box->AddComponent<engine::BoxCollider>();
    collider->isTrigger = true;
    collider->center = {0.5f, 0, 0};  // spans world z in [-4, 0] once scaled and turned
    box->AddComponent<ContactLog>(&lines);
    auto* probe = Ball("probe", 0);  // radius 0.5
    probe->transform()->SetPosition({0, 0, -4.3f});
    EXPECT_EQ(Step(), (Lines{"box enter probe", "probe enter box"}));
    probe->transform()->SetPosition({0, 0, -4.6f});
    EXPECT_EQ(Step(), (Lines{"box exit probe", "probe exit box"}));
    probe->transform()->SetPosition({0, 0, 0.4f});
    EXPECT_EQ(Step(), (Lines{"box enter probe", "probe enter box"}));
}

}  // namespace

TEST_F(Contacts, ObjectsMovedToAnotherSceneKeepTheirContactsWithEachOtherOnly) {
    auto* a = Ball("a", 0);
    auto* b = Ball("b", 0.5f);
    a->transform()->SetParent(b->transform(), true);
    Ball("c", 0.9f);  // touches both, and stays behind
    Step();
    auto next = std::make_unique<engine::Scene>();
    scene->MoveRootsTo({b->gameObject()}, *next);
    scene = std::move(next);  // the old scene goes: c goes, and nobody hears an exit

    EXPECT_EQ(Step(), (Lines{"a stay b", "b stay a"}));  // no second enter
    auto& world = *scene->GetSystem<engine::PhysicsWorld>();
    EXPECT_TRUE(world.IsTouching(*a, *b));
    EXPECT_EQ(world.colliderCount(), 2u);
    auto* d = Ball("d", 0.2f);
    EXPECT_EQ(Step(), (Lines{"a stay b", "b stay a", "a enter d", "d enter a", "b enter d", "d enter b"}));
    EXPECT_TRUE(world.IsTouching(*b, *d));
}
