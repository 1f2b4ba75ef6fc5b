// The stick's input, the goal it sets and the ghost's step toward it (TickUpdate, TickUpdate2).

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/input/ThumbStick.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "world/interaction/InteractiveBar.h"
#include "world/player/GatheringBar.h"
#include "world/player/LocalPlayerMovement.h"
#include "world/player/PlayerTexts.h"

namespace {

// Speed divisors of statMoveSpeed x moveMultiplier, per second of frame time.
constexpr float kFreeDivisor = 40;
constexpr float kCombatDivisor = 70;
constexpr float kRollDivisor = 25;
// Per frame, not per second: the pace follows the frame rate.
constexpr float kGhostStep = 0.15f;
constexpr float kFacingStep = 0.15f;
// The walking blend: a floor plus the stick's push; it decays by 5 % a frame once released.
constexpr float kBlendFloor = 0.3f;
constexpr float kBlendPush = 1.3f;
constexpr float kBlendDecay = 0.9f;
constexpr float kBlendDecayStep = 0.5f;
// Below this the stick's vector has no direction.
constexpr float kNoDirection = 1e-15f;

using engine::Vector3;
using T = PlayerTexts;

// Degrees between (0, 1) and the stick's vector.
float StickAngle(float h, float v) {
    const float length = std::sqrt(h * h + v * v);
    if (length < kNoDirection) return 0;
    // Rounding can push the quotient just past 1, where acos would return NaN.
    const float c = engine::Mathf::Clamp(v / length, -1.0f, 1.0f);
    // Ranges from 0 to 180, so left and right give the same angle; the caller separates them by
    // the sign of `h`.
    return std::acos(c) * engine::Mathf::Rad2Deg;
}

}  // namespace

void LocalPlayerMovement::SetBool(std::string_view name, bool value) const {
    if (engine::Animator* a = animator.get()) a->SetBool(name, value);
}

bool LocalPlayerMovement::GetBool(std::string_view name) const {
    const engine::Animator* a = animator.get();
    return a && a->GetBool(name);
}

void LocalPlayerMovement::SetFloat(std::string_view name, float value) const {
    if (engine::Animator* a = animator.get()) a->SetFloat(name, value);
}

void LocalPlayerMovement::RestartStanceClock() const {
    if (engine::Animator* a = animator.get()) a->StartRecording(100);
}

// Has to run before TickUpdate2, which turns the model by `saveDirection` and moves the ghost
// toward `moveTo`, both set from here.
void LocalPlayerMovement::TickUpdate() {
    const float dt = engine::Time::deltaTime();
    // Read before this frame's turn, so the strafe blend measures against the facing left by
    // earlier frames.
    if (engine::GameObject* model = skin.get()) eulers = model->transform()->localEulerAngles();
    horizontalMove = engine::ThumbStick::Horizontal();
    verticalMove = engine::ThumbStick::Vertical();
    if (lockMove && blockFailTimer > 0) BlockFailClock();

    direction = lockAttack || lockMove ? Vector3::zero() : Vector3::right() * horizontalMove + Vector3::forward() * verticalMove;
    // Tests the stick and not `direction`, so pushing it ends the loot and resource poses even
    // while a lock holds the player still. A roll keeps the direction it started with.
    if ((horizontalMove != 0 || verticalMove != 0) && !lockRoll) {
        saveDirection = direction;
        SetBool(T::kTakeLoot, false);
        SetBool(T::kTakeResource, false);
    }
    if (!atarget) FreeMovement(dt);
    else if (atargetObj) CombatStance(dt);
}

void LocalPlayerMovement::FreeMovement(float dt) {
    // The animator's own bool remembers the mode, so this block runs on the change only; it must
    // set `base_move` before it ends.
    if (!GetBool(T::kBaseMove)) {
        // The first frame back in free movement: the sword is sheathed after the frames to come.
        ClearBattleCombat();
        SetBool(T::kAttackLeft, false);
        SetBool(T::kAttackRight, false);
        SetBool(T::kRoll, false);
        SetBool(T::kAttack, false);
        SetBool(T::kInAim, false);
        SetBool(T::kBaseMove, true);
        SetBool(T::kAimMove, false);
        SetBool(T::kOutAim, true);
        // This frame's `direction` is already computed, so the lock holds back movement from the
        // next frame at the earliest.
        lockMove = true;
        RestartStanceClock();
    }
    if (WalkBlend()) {
        SetBool(T::kTakeResource, false);
        SetBool(T::kTakeLoot, false);
        status = std::string(T::kStatusWalk);
        // Walking away ends the gathering.
        if (const GatheringBar* bars = GatheringBar::instance.get())
            if (InteractiveBar* bar = bars->ResourceBar()) bar->interactiveTarget = nullptr;
    }
    if (direction != Vector3::zero()) StepGoal(direction, kFreeDivisor, dt);
}

void LocalPlayerMovement::CombatStance(float dt) {
    if (GetBool(T::kBaseMove)) {
        // The first frame of the combat stance: the sword is drawn after the frames to come.
        SetBool(T::kBaseMove, false);
        SetBool(T::kAimMove, true);
        SetBool(T::kInAim, true);
        SetBool(T::kTakeLoot, false);
        SetBool(T::kTakeResource, false);
        SetBool(T::kOutAim, false);
        lockMove = true;
        RestartStanceClock();
    }
    // A roll sets the goal itself in TickUpdate2, along `saveDirection`.
    if (!lockRoll && direction != Vector3::zero()) StepGoal(direction, kCombatDivisor, dt);
    WalkBlend();

    // The strafe blend: the stick's way measured from the model's facing.
    const float h = horizontalMove, v = verticalMove;
    if (h == 0 && v == 0) {
        SetFloat(T::kHorizontal, 0);
        SetFloat(T::kVertical, 0);
        return;
    }
    const float phi = StickAngle(h, v);
    // Unfolds the angle to a full clockwise turn from forward. Stick right gives 90; with the
    // model facing 30 the difference is 60, so Horizontal becomes about 0.87 and Vertical 0.5.
    // Straight up gives 360, which sine and cosine treat as 0.
    const float psi = h > 0 ? phi : 360 - phi;
    float delta = psi - eulers.y;
    if (delta < 0) delta += 360;
    const float theta = std::fabs(delta) * engine::Mathf::PI / 180;
    SetFloat(T::kHorizontal, std::sin(theta));
    SetFloat(T::kVertical, std::cos(theta));
}

bool LocalPlayerMovement::WalkBlend() {
    const float h = horizontalMove, v = verticalMove;
    if (h != 0 || v != 0) {
        // A push of length 1 gives 1.6, a half push 0.95.
        const float blend = kBlendFloor + kBlendPush * std::sqrt(h * h + v * v);
        SetFloat(T::kBaseSpeed, blend);
        smoothingSpeed = blend;
        return true;
    }
    const engine::GameObject* model = skin.get();
    const engine::GameObject* proxy = ghost.get();
    const Vector3 s = model ? model->transform()->localPosition() : Vector3::zero();
    const Vector3 g = proxy ? proxy->transform()->localPosition() : Vector3::zero();
    // After release the model may still be catching up with the ghost, so the walk plays on until
    // both stand at the same place; height is ignored.
    if (engine::Mathf::Approximately(s.x, g.x) && engine::Mathf::Approximately(s.z, g.z)) {
        SetFloat(T::kBaseSpeed, 0);
    } else {
        // Halfway between the value and 90 % of it: 1.6 becomes 1.52, then 1.444. This is per
        // frame, so a higher frame rate fades the walk sooner.
        smoothingSpeed = engine::Mathf::Lerp(smoothingSpeed, kBlendDecay * smoothingSpeed, kBlendDecayStep);
        SetFloat(T::kBaseSpeed, smoothingSpeed);
    }
    return false;
}

// The goal is measured from the ghost's present place, not from the old goal, so unfinished
// distance does not pile up. With speed 40, multiplier 1 and divisor 40 the factor is 1, and a
// frame of 0.02 s puts the goal 0.02 units ahead. A smaller divisor is faster: 25 gives 1.6.
void LocalPlayerMovement::StepGoal(Vector3 way, float divisor, float dt) {
    const engine::GameObject* proxy = ghost.get();
    if (!proxy) return;
    const Vector3 g = proxy->transform()->localPosition();
    const float k = statMoveSpeed * moveMultiplier / divisor;
    moveTo = {g.x + dt * way.x * k, g.y, g.z + dt * way.z * k};
}

void LocalPlayerMovement::TickUpdate2() {
    const float dt = engine::Time::deltaTime();
    ShootStanceClock();

    engine::Transform* model = skin ? skin->transform() : nullptr;
    if (model) {
        if (atarget) {
            if (const engine::GameObject* target = atargetObj.get()) {
                const Vector3 at = target->transform()->position();
                // Looks at the target from the model's own height, so it turns without tilting. A
                // target at exactly zero is ignored.
                if (at != Vector3::zero()) model->LookAt({at.x, model->position().y, at.z});
            }
        } else if (saveDirection != Vector3::zero()) {
            const engine::Quaternion facing = engine::Quaternion::LookRotation(saveDirection);
            model->SetLocalRotation(engine::Quaternion::Lerp(model->localRotation(), facing, kFacingStep));
        }
    }

    // Runs after the facing above and overrides it: the model snaps to the roll's way, even with a
    // target. Normalizing makes a light push roll as far as a full one.
    if (lockRoll) {
        if (model) model->SetLocalRotation(engine::Quaternion::LookRotation(saveDirection));
        StepGoal(saveDirection.normalized(), kRollDivisor, dt);
        RollClock();
    }
    if (blockFailTimer <= 0 && lockAttack) AttackTimeline();
    if (lockDamage) DamageReaction();

    // During an attack, a hit reaction or death the ghost takes no step toward `moveTo` here.
    // `ghostSync` is copied before the step, so it holds the position from before this frame's
    // movement.
    if (!lockAttack && !lockDamage && !lockDeath) {
        if (engine::GameObject* proxy = ghost.get()) {
            engine::Transform* g = proxy->transform();
            ghostSync = g->localPosition();
            // A goal of exactly zero is no goal: before the stick is first used the ghost stays.
            if (moveTo != Vector3::zero()) g->SetLocalPosition(Vector3::Lerp(g->localPosition(), moveTo, kGhostStep));
        }
    }
}
