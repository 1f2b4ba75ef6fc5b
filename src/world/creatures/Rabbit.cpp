/*
 * Runs a grazing animal that flees the player, split between a tick and a frame step. UpdateData
 * switches it on near the player and advances the wander and tiredness counters; Update reads them
 * each frame and picks fleeing, walking, grazing or resting. Run and Walk leave the movement to
 * animal::SetOff, with moveToPoint as the point that Update checks for arrival. TakeDamage leads
 * to Death, which disables the component.
 */
#include "world/creatures/Rabbit.h"

#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "state/UnitData.h"
#include "world/creatures/AnimalBody.h"
#include "world/creatures/CreatureTexts.h"
#include "world/creatures/Options.h"

namespace {

using C = CreatureTexts;

constexpr float kArrived = 0.5f;
constexpr float kTirednessPerRunningTick = 0.25f;
// Below this a rabbit's body is too torn for loot or a kill to count.
constexpr float kLootFloor = -500;

}  // namespace

void Rabbit::Start() { Initialize(); }

void Rabbit::Initialize() {
    Options* own = options.get();
    if (!own) return;
    animalTrans = transform();
    animal::ReadUnit(*own, health, energy, radiusAgro);
    // Its own position as the goal makes the first active frame count as arrived, so it grazes
    // until the wander timer runs out or the player comes near.
    moveToPoint = animal::Position(*own);
    own->isActive = false;
    statRunTimeCurrent = statRunTime;
}

void Rabbit::UpdateData() {
    Options* own = options.get();
    if (!own) return;
    if (animal::DistanceToPlayer(*own) > radiusSwitch) {
        animal::FallIdle(*own, {C::kRun, C::kEat, C::kWalk, C::kIdle});
        return;
    }
    own->isActive = true;
    statMoveTimeCurrent += 1;
    // Tiredness is kept between runs, so short ones add up: 12 running ticks give 3.0, which is
    // not above statRestTime 3, and the 13th gives 3.25 and brings on the rest.
    if (own->isRun) statRestTimeCurrent += kTirednessPerRunningTick;
}

void Rabbit::Stop(bool grazing) {
    Options& own = *options;
    own.isRun = own.isWalk = false;
    animal::Speed(own, 0);
    animal::Bool(own, C::kRun, false);
    animal::Bool(own, C::kWalk, false);
    if (grazing) {
        animal::Bool(own, C::kEat, true);
        animal::Bool(own, C::kIdle, false);
    } else {
        animal::Bool(own, C::kIdle, true);
    }
}

void Rabbit::Update() {
    Options* own = options.get();
    if (!own || !own->isActive || own->isDead) return;
    // Once set, isRest holds until tiredness is down to zero, not just below the limit. From 3.25
    // that takes about 3.25 seconds, in which even a near player does not make it flee.
    if (statRestTime < statRestTimeCurrent) isRest = true;
    if (!isRest) {
        const bool arrived = engine::Vector3::Distance(animal::Position(*own), moveToPoint) < kArrived;
        if (animal::DistanceToPlayer(*own) < radiusAgro) {
            // Arrival only stops it; with isRun cleared, the next frame starts a new run if the
            // player is still near.
            if (own->isRun && arrived)
                Stop(false);
            else if (!own->isRun)
                Run();
            statMoveTimeCurrent = 0;
        } else if (statMoveTime < statMoveTimeCurrent) {
            Walk();
        } else if (arrived) {
            Stop(true);
        }
        return;
    }
    own->isRun = own->isWalk = false;
    animal::Speed(*own, 0);
    for (auto name : {C::kRun, C::kEat, C::kWalk}) animal::Bool(*own, name, false);
    animal::Bool(*own, C::kIdle, true);
    statRestTimeCurrent -= engine::Time::deltaTime();
    if (statRestTimeCurrent <= 0) isRest = false;
}

void Rabbit::Run() {
    Options* own = options.get();
    if (!own) return;
    animal::Bool(*own, C::kIdle, false);
    animal::SetOff(*own, true, slowling, moveTo, moveToPoint, distanceMoveMin, distanceMoveMax);
}

void Rabbit::Walk() {
    Options* own = options.get();
    if (!own) return;
    animal::Bool(*own, C::kIdle, false);
    animal::SetOff(*own, false, slowling, moveTo, moveToPoint, distanceMoveMin, distanceMoveMax);
    statMoveTimeCurrent = 0;
}

void Rabbit::TakeDamage(float damage, engine::GameObject* who) {
    (void)who;
    if (Options* own = options.get(); own && animal::Hurt(*own, health, damage)) Death();
}

void Rabbit::Death() {
    Options* own = options.get();
    if (!own) return;
    animal::Speed(*own, 0);
    own->isWalk = own->isRun = false;
    // A wolf hunting this rabbit reads isDead to turn from biting to eating.
    own->isDead = true;
    for (auto name : {C::kEat, C::kWalk, C::kRun, C::kIdle}) animal::Bool(*own, name, false);
    animal::Bool(*own, C::kDie, true);
    animal::LayDown(*own);
    if (engine::GameObject* marker = own->selectSprite.get()) marker->SetActive(false);
    own->isActive = false;
    animal::LeaveRemains(*own, health, kLootFloor);
    SetEnabled(false);
}
