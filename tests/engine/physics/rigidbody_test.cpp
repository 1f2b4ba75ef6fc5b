/*
 * Checks how rigid bodies turn forces and velocity into motion, and how that motion reaches
 * transforms and trigger callbacks. The fixture resets the clock and owns one scene. Tests add
 * bodies to that scene, set them up and then run frames as long as the fixed step, so expected
 * values can be worked out by hand from mass, force and the number of steps.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <limits>

using namespace engine;

namespace {

class Bodies : public ::testing::Test {
protected:
    Bodies() { Time::Reset(); }
    Rigidbody* Body() { return scene.CreateObject("body")->AddComponent<Rigidbody>(); }
    // A frame as long as the fixed step makes one physics step, so n counts steps: 50 of them at
    // 0.02 s are one second.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) scene.RunFrame(Time::fixedDeltaTime());
    }
    Scene scene;
};

TEST_F(Bodies, GravityAcceleratesAndMoves) {
    Rigidbody* body = Body();
    Steps(50);  // one second
    EXPECT_NEAR(body->velocity.y, -9.81f, 1e-4f);
    // Semi-implicit Euler: the sum of the velocities after each step, times the step.
    EXPECT_NEAR(body->transform()->position().y, -9.81f * 0.02f * 0.02f * (50 * 51 / 2), 1e-3f);
    EXPECT_EQ(body->transform()->position().x, 0.0f);
}

TEST_F(Bodies, ImpulseChangesVelocityAtOnceAndForceOverAStep) {
    Rigidbody* body = Body();
    body->useGravity = false;
    body->SetMass(2);
    body->AddForce({4, 0, 0}, ForceMode::Impulse);
    EXPECT_EQ(body->velocity, Vector3(2, 0, 0));
    body->AddForce({0, 0, 100});  // 100 N on 2 kg for 0.02 s: +1 m/s, once
    Steps(1);
    EXPECT_NEAR(body->velocity.z, 1.0f, 1e-5f);
    Steps(1);
    EXPECT_NEAR(body->velocity.z, 1.0f, 1e-5f);
    EXPECT_NEAR(body->transform()->position().x, 2 * 0.04f, 1e-5f);
}

TEST_F(Bodies, KinematicInactiveAndBadInputStayPut) {
    Rigidbody* kinematic = Body();
    kinematic->isKinematic = true;
    kinematic->velocity = {1, 0, 0};
    kinematic->AddForce({0, 10, 0}, ForceMode::Impulse);
    Rigidbody* inactive = Body();
    inactive->gameObject()->SetActive(false);
    Rigidbody* bad = Body();
    bad->useGravity = false;
    // A NaN let into the velocity would reach the position on the next step, so the impulse has to
    // be dropped whole.
    bad->AddForce({std::numeric_limits<float>::quiet_NaN(), 0, 0}, ForceMode::Impulse);
    // Masses of zero and below leave the starting mass of 1 in place, since forces are divided by
    // the mass.
    bad->SetMass(0);
    bad->SetMass(-1);
    EXPECT_EQ(bad->mass(), 1.0f);
    Steps(10);
    EXPECT_EQ(kinematic->transform()->position(), Vector3::zero());
    EXPECT_EQ(kinematic->velocity, Vector3(1, 0, 0));
    EXPECT_EQ(inactive->transform()->position(), Vector3::zero());
    EXPECT_EQ(bad->transform()->position(), Vector3::zero());
    EXPECT_EQ(bad->velocity, Vector3::zero());
}

TEST_F(Bodies, ChildBodyMovesInWorldSpace) {
    GameObject* parent = scene.CreateObject("parent");
    parent->transform()->SetLocalScale({2, 2, 2});
    parent->transform()->SetPosition({5, 0, 0});
    GameObject* child = scene.CreateObject("child", parent->transform());
    auto* body = child->AddComponent<Rigidbody>();
    body->useGravity = false;
    body->velocity = {1, 0, 0};
    Steps(50);
    // The child starts at the parent's x = 5 and moves 1 unit in one second. Were the velocity
    // added to the local position, the parent's scale of 2 would carry the child to 7.
    EXPECT_NEAR(child->transform()->position().x, 6.0f, 1e-4f);
}

class Landing : public Component {
public:
    void OnTriggerEnter(Collider&) override { heightAtEnter = transform()->position().y; }
    // Higher than the body gets in the test, so 100 means that no trigger has been entered.
    float heightAtEnter = 100;
};

TEST_F(Bodies, ContactsSeeTheBodiesWhereThisStepMovedThem) {
    GameObject* zone = scene.CreateObject("zone");
    auto* box = zone->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = {10, 1, 10};  // top at y = 0.5
    Rigidbody* body = Body();
    body->transform()->SetPosition({0, 1.0f, 0});
    body->useGravity = false;
    body->velocity = {0, -10, 0};  // 0.2 per step
    body->gameObject()->AddComponent<SphereCollider>()->radius = 0.25f;
    auto* landing = body->gameObject()->AddComponent<Landing>();
    Steps(1);  // at 0.8: bottom 0.55, clear of the zone
    EXPECT_EQ(landing->heightAtEnter, 100);
    Steps(1);  // at 0.6: bottom 0.35, inside
    // If contacts were found before the move, this step would still see the body at 0.8 and the
    // height would stay 100.
    EXPECT_NEAR(landing->heightAtEnter, 0.6f, 1e-5f);
}

}  // namespace
