/*
 * Splits a deer's behaviour in two: UpdateData measures the player's distance, advances the move
 * clock and sets the flee flag, and Update acts on them each frame. Beyond radiusSwitch the deer
 * goes inactive and Update does nothing. Fleeing comes before wandering, and a killing blow leads
 * straight to Death.
 */
#include "world/creatures/Deer.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "state/UnitData.h"
#include "world/creatures/AnimalBody.h"
#include "world/creatures/CreatureLists.h"
#include "world/creatures/CreatureTexts.h"
#include "world/creatures/Options.h"

namespace {

using C = CreatureTexts;

// Closer than this to its point, the deer stops and grazes.
constexpr float kArrived = 0.5f;
// Below this a deer's body is too torn for loot or a kill to count.
constexpr float kLootFloor = -200;

}  // namespace

void Deer::Start() { Initialize(); }

void Deer::Initialize() {
    Options* own = options.get();
    if (!own) return;
    animalTrans = transform();
    animal::ReadUnit(*own, health, energy, radiusAgro);
    // The deer starts on its own destination, at distance 0, so it grazes until its first walk or
    // flight.
    moveToPoint = animal::Position(*own);
    own->isActive = false;
}

void Deer::UpdateData() {
    Options* own = options.get();
    if (!own) return;
    const float toPlayer = animal::DistanceToPlayer(*own);
    if (toPlayer > radiusSwitch) {
        animal::FallIdle(*own, {C::kRun, C::kEat, C::kWalk});
        return;
    }
    own->isActive = true;
    // The clock advances here and not in Update, so it grows by one frame's time for each
    // UpdateData call.
    statMoveTimeCurrent += engine::Time::deltaTime();
    checkDistanseToPlayer = toPlayer < radiusAgro;
}

void Deer::Update() {
    Options* own = options.get();
    if (!own || !own->isActive || own->isDead) return;
    if (checkDistanseToPlayer) {
        // A deer already running keeps its point; without this test a new one would be drawn every
        // frame.
        if (!own->isRun) Run();
        // Holding the clock at zero means that, once the player is out of range, statMoveTime must
        // build up again before a walk.
        statMoveTimeCurrent = 0;
        return;
    }
    if (statMoveTime < statMoveTimeCurrent) {
        Walk();
    } else if (engine::Vector3::Distance(animal::Position(*own), moveToPoint) < kArrived) {
        own->isRun = own->isWalk = false;
        animal::Speed(*own, 0);
        animal::Bool(*own, C::kRun, false);
        animal::Bool(*own, C::kWalk, false);
        animal::Bool(*own, C::kEat, true);
    }
}

void Deer::Run() {
    Options* own = options.get();
    if (!own) return;
    animal::SetOff(*own, true, slowling, moveTo, moveToPoint, distanceMoveMin, distanceMoveMax);
}

void Deer::Walk() {
    Options* own = options.get();
    if (!own) return;
    animal::SetOff(*own, false, slowling, moveTo, moveToPoint, distanceMoveMin, distanceMoveMax);
    statMoveTimeCurrent = 0;
}

void Deer::TakeDamage(float damage, engine::GameObject* who) {
    (void)who;
    // Hurt refuses a dead deer, so Death is not entered a second time from here.
    if (Options* own = options.get(); own && animal::Hurt(*own, health, damage)) Death();
}

void Deer::Death() {
    Options* own = options.get();
    if (!own) return;
    animal::Speed(*own, 0);
    own->isWalk = own->isRun = own->isActive = false;
    own->isDead = true;
    for (auto name : {C::kEat, C::kWalk, C::kRun}) animal::Bool(*own, name, false);
    animal::Bool(*own, C::kDie, true);
    animal::LayDown(*own);
    // Uses the unclamped health: a blow that leaves -150 still gives loot, one that leaves -200 or
    // less does not.
    animal::LeaveRemains(*own, health, kLootFloor);
    // Takes this deer off the list of live ones, where FindTarget looks for prey.
    if (CreatureLists* data = CreatureLists::instance.get())
        std::erase_if(data->AllDeers(), [this](const engine::Ref<Deer>& deer) { return deer.get() == this; });
    SetEnabled(false);
}
