/*
 * Decides a bear's whole behaviour in UpdateData: it rests while the player is far, dies once its
 * health is gone, and otherwise bites, chases or wanders. TakeDamage only lowers health and sets
 * isDamaged; the next UpdateData turns that into a target or a death. The target handle chooses
 * between hunting and grazing, and the move and attack clocks pace the two. Walk, Run and Attack
 * each set flags, animator bools and agent speed together, so a state change should go through
 * them.
 */
#include "world/creatures/Bear.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/time/Time.h"
#include "state/UnitData.h"
#include "world/combat/BattleManager.h"
#include "world/combat/CombatTexts.h"
#include "world/AnimatorParameters.h"
#include "world/combat/CombatRecords.h"
#include "world/creatures/CreatureAnimTexts.h"
#include "world/creatures/Options.h"
#include "world/player/LocalPlayerMovement.h"

namespace {

using A = CreatureAnimTexts;

// Closer than this to its point, the bear counts as arrived and starts to graze.
constexpr float kArrived = 0.5f;

engine::GameObject* PlayerModel() {
    LocalPlayerMovement* player = LocalPlayerMovement::instance.get();
    return player ? player->skin.get() : nullptr;
}

}  // namespace

void Bear::SetAnim(std::string_view name, bool value) const {
    AnimatorParameters{animator.get()}.Bool(name, value);
}

void Bear::SetSpeed(float speed) const {
    if (engine::NavMeshAgent* agent = navMeshA.get()) agent->speed = speed;
}

void Bear::Start() { Initialize(); }

// Sets the bear back to a fresh start, with no hurt and no flags. Health, energy and radius come
// from the unit record and stay unchanged without one.
void Bear::Initialize() {
    navMeshA = GetComponent<engine::NavMeshAgent>();
    animator = GetComponent<engine::Animator>();
    if (!options) options = GetComponent<Options>();
    Options* o = options.get();
    if (!o) return;
    if (o->config) {
        health = o->config->health;
        energy = o->config->energy;
        radiusAgro = o->config->radius;
    }
    o->isWalk = o->isRun = o->isAttack = o->isDead = o->isHunt = false;
    isDamaged = false;
    statEatingTimeCurrent = statEatingTime;
    // A full attack clock means the first update within biting range strikes at once.
    statAttackTimeCurrent = statAttackTime;
}

void Bear::UpdateData() {
    Options* o = options.get();
    // A dead bear is dropped from the bear list by the registry update itself.
    if (!o || o->isDead) return;
    engine::GameObject* model = PlayerModel();
    const engine::Vector3 own = transform()->position();
    // The range is tested before health, so a bear with no health left falls on the first update
    // that finds the player within radiusSwitch.
    if (!model || engine::Vector3::Distance(own, model->transform()->position()) > radiusSwitch) {
        o->isActive = false;
        return;
    }
    o->isActive = true;
    if (health <= 0) {
        Death();
        return;
    }
    // The restart assigns the exact full value, which the equality test below relies on. With a
    // clock of 3 and steps of 1.25 it reads 3 (bite), 1.75, 0.5, then -0.75, which becomes 3 again
    // and bites.
    if (statAttackTimeCurrent < 0) statAttackTimeCurrent = statAttackTime;
    const float frame = engine::Time::deltaTime();
    statMoveTimeCurrent += frame;
    // The hurt flag stays set, so the player's model is taken as target again on each update until
    // the player is dead.
    if (isDamaged) currentTarget = model;

    if (engine::GameObject* target = currentTarget.get()) {
        if (engine::Vector3::Distance(own, target->transform()->position()) < radiusBite) {
            LocalPlayerMovement* player = LocalPlayerMovement::instance.get();
            targetDeath = player && player->lockDeath;
            if (targetDeath) {
                // Both must be cleared: with isDamaged left on, the next update would pick the
                // same target again.
                isDamaged = false;
                currentTarget = nullptr;
                SetSpeed(0);
            } else {
                if (statAttackTimeCurrent == statAttackTime) {
                    SetSpeed(0);
                    Attack();
                }
                // The clock runs only within biting range; a player who steps out pauses it rather
                // than resetting it.
                statAttackTimeCurrent -= frame;
            }
        } else {
            Run();
        }
        // The move clock has gone on counting during the hunt, so a long one may be followed
        // directly by a walk.
        return;
    }
    statEatingTimeCurrent = statEatingTime;
    // Once more than statMoveTime has built up the bear sets off, and Walk zeroes the clock. Until
    // then it grazes if it has reached its point, or keeps walking.
    if (statMoveTime < statMoveTimeCurrent) {
        Walk();
    } else if (engine::Vector3::Distance(own, moveToPoint) < kArrived) {
        o->isRun = o->isWalk = false;
        SetSpeed(0);
        SetAnim(A::kRun, false);
        SetAnim(A::kWalk, false);
        SetAnim(A::kEat, true);
    }
}

// The damage lands at once, not at a moment of the animation. Reach is not tested here; UpdateData
// has done that.
void Bear::Attack() {
    if (Options* o = options.get()) {
        o->isRun = o->isWalk = false;
        o->isAttack = true;
    }
    SetSpeed(0);
    SetAnim(A::kEat, false);
    SetAnim(A::kWalk, false);
    SetAnim(A::kRun, false);
    SetAnim(A::kAttack, true);
    if (LocalPlayerMovement* player = LocalPlayerMovement::instance.get()) player->TakeDamage(attackValue, gameObject());
}

void Bear::Run() {
    if (Options* o = options.get()) {
        o->isWalk = false;
        o->isRun = true;
    }
    SetAnim(A::kEat, false);
    SetAnim(A::kWalk, false);
    SetAnim(A::kAttack, false);
    SetAnim(A::kRun, true);
    SetSpeed(attackSpeed);
    engine::GameObject* target = currentTarget.get();
    if (!target) return;
    // UpdateData calls this again on each pass of the chase, so the destination follows a moving
    // target.
    moveToPoint = target->transform()->position();
    if (engine::NavMeshAgent* agent = navMeshA.get()) agent->SetDestination(moveToPoint);
}

void Bear::Walk() {
    if (Options* o = options.get()) {
        o->isRun = o->isAttack = false;
        o->isWalk = true;
    }
    SetSpeed(moveSpeed);
    SetAnim(A::kRun, false);
    SetAnim(A::kEat, false);
    SetAnim(A::kWalk, true);
    // Each axis is drawn on its own, so draws of 6 and -8 send the bear 10 units away, and 15 on
    // both about 21.
    const float a = engine::Random::Range(distanceMoveMin, distanceMoveMax);
    const float b = engine::Random::Range(distanceMoveMin, distanceMoveMax);
    moveTo = engine::Vector3(a, 0, b);
    moveToPoint = transform()->position() + moveTo;
    if (engine::NavMeshAgent* agent = navMeshA.get()) agent->SetDestination(moveToPoint);
    statMoveTimeCurrent = 0;
}

void Bear::TakeDamage(float damage, engine::GameObject* who) {
    (void)who;
    isDamaged = true;
    health -= damage;
}

// The agent is stopped before it is disabled, and isDead is set so that later updates return
// early. Loot and the kill record come last, when the body is already tagged and its collider off.
void Bear::Death() {
    currentTarget = nullptr;
    SetSpeed(0);
    Options* o = options.get();
    if (o) {
        o->isWalk = o->isRun = o->isHunt = false;
        o->isDead = true;
    }
    SetAnim(A::kEat, false);
    SetAnim(A::kWalk, false);
    SetAnim(A::kRun, false);
    SetAnim(A::kDie, true);
    if (BattleManager* battle = BattleManager::instance.get()) battle->controlSwapAi = false;
    gameObject()->tag = std::string(CombatTexts::kTagDeathEnemy);
    if (engine::NavMeshAgent* agent = navMeshA.get()) agent->SetEnabled(false);
    if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    SetEnabled(false);
    if (o) o->DropLoot();
    RecordDeath(o);
}
