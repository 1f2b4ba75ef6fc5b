#pragma once

#include <string_view>

#include "GameSceneFixture.h"
#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/input/Keys.h"
#include "engine/input/ThumbStick.h"
#include "engine/time/Time.h"
#include "world/player/LocalPlayerMovement.h"

// Each coordinate within `eps`; `note` says what is checked.
inline void ExpectAt(engine::Vector3 actual, engine::Vector3 expected, const char* note = "", float eps = 1e-5f) {
    SCOPED_TRACE(note);
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

// The local player's frame and after-frame as separate phases, so that a test sees the state between
// them: `Frame` starts a frame of `dt` and runs the controller's per-frame routine alone, `AfterFrame`
// its after-frame routine. Nothing else of the scene runs.
struct PlayerPhases {
    static void Frame(float dt) {
        engine::Time::BeginFrame(dt);
        LocalPlayerMovement::instance->Update();
    }
    static void AfterFrame() { LocalPlayerMovement::instance->LateUpdate(); }
    static void Both(float dt) {
        Frame(dt);
        AfterFrame();
    }
};

// A fresh character in the world of the game scene, its proxy and model at the origin, walking at
// one unit of goal per second in free movement (statMoveSpeed 40, moveMultiplier 1), the stick
// centred and no key held.
class PlayerTest : public TickTest {
protected:
    PlayerTest() {
        engine::ThumbStick::Reset();
        engine::Keys::Reset();
        EnterWorld();
        player().statMoveSpeed = 40;
        player().moveMultiplier = 1;
    }
    ~PlayerTest() override {
        engine::ThumbStick::Reset();
        engine::Keys::Reset();
    }

    engine::Animator& animator() const { return *player().animator; }
    engine::Transform& ghost() const { return *player().ghost->transform(); }
    engine::Transform& model() const { return *player().skin->transform(); }
    // An object standing in for a creature the player targets.
    engine::GameObject* Target(engine::Vector3 at, std::string_view tag = "Enemy") {
        engine::GameObject* target = scene->CreateObject("target");
        target->tag = std::string(tag);
        target->transform()->SetPosition(at);
        return target;
    }
    // The combat stance already taken (the draw done) with `target`.
    void InCombatStance(engine::GameObject* target) {
        player().atarget = true;
        player().atargetObj = target;
        animator().SetBool("base_move", false);
        animator().SetBool("aim_move", true);
    }
};
