/*
 * Runs a predator through two linked loops. UpdateData, the slow tick, lowers hunger, counts the
 * cooldown and meal timers down and chooses currentTarget: the player when near, else the front of
 * targets, which CheckHunger fills. Update, the frame step, acts on that choice in a fixed order:
 * the order to go home, a bite in progress, the pause after it, wandering, then circling, chasing,
 * biting or eating. Attack only starts a bite; Update lands it after the wind-up. Eat ends a hunt
 * by dropping the prey, and Death clears the targets and disables the component.
 */
#include "world/creatures/Wolf.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "state/UnitData.h"
#include "world/combat/CombatRecords.h"
#include "world/creatures/AnimalBody.h"
#include "world/creatures/CreatureLists.h"
#include "world/creatures/CreatureTexts.h"
#include "world/creatures/Options.h"
#include "world/map/SpawnPoint.h"
#include "world/player/LocalPlayerMovement.h"

namespace {

using C = CreatureTexts;

// Limits on hunger, which falls as the wolf starves: rabbits are looked up below 500, the hunt
// starts below 200, and deer are looked up below 100.
constexpr float kHuntBelow = 200;
constexpr float kDeerBelow = 100;
constexpr float kRabbitBelow = 500;
constexpr float kHungerPerTick = 5;
// Multiplies the bite on prey only: an attack of 5 is passed to the player as 5 but to a deer or
// rabbit as 500.
constexpr float kPreyDamageFactor = 100;
constexpr float kArrived = 0.5f;
constexpr float kCircleMargin = 0.2f;
constexpr float kCircleScale = 0.5f;
constexpr float kBiteCooldownTicks = 4;
constexpr float kWindUp = 0.6f;
constexpr float kPause = 0.7f;

engine::Vector3 PositionOf(const engine::GameObject& object) { return object.transform()->position(); }

float Distance(engine::Vector3 a, engine::Vector3 b) { return engine::Vector3::Distance(a, b); }

}  // namespace

void Wolf::Start() { Initialize(); }

void Wolf::Initialize() {
    Options* own = options.get();
    if (!own) return;
    animalTrans = transform();
    animal::ReadUnit(*own, health, energy, radiusAgro);
    if (const UnitData* config = own->config.get()) {
        decayTime = config->decay;
        animal::Speed(*own, config->walkSpeed);
    }
    own->isWalk = own->isRun = own->isAttack = own->isDead = own->isActive = own->isHunt = false;
    statAttackTimeCurrent = statAttackTime;
    statEatingTimeCurrent = statEatingTime;
    // Eating and howling count down in the same ticks, so the howl timer has to hold both: from 20
    // and 24, eating ends after 20 ticks and 4 are left for the howl.
    statHowlingTimeCurrent = statEatingTime + statHowlingTime;
    hunger = engine::Random::Range(0.0f, own->config ? own->config->hunger : 0.0f);
    parentSpawnPoint = GetComponentInParent<SpawnPoint>();
    // Home is stored as a fixed point; if no spawn point is found, the wolf's own starting
    // position serves.
    parentSpawnPointPos = parentSpawnPoint ? PositionOf(*parentSpawnPoint->gameObject()) : PositionOf(*gameObject());
    moveToPoint = animal::Position(*own);
}

void Wolf::DropVanishedPrey() {
    // A prey whose corpse decayed or was removed is gone for good: keeping its entry would hold the
    // wolf on a dead entry and never let it search again.
    std::erase_if(targets, [](const std::shared_ptr<Target>& entry) { return !entry || !entry->options; });
    if (currentTargetItem && !currentTargetItem->options) currentTargetItem = nullptr;
}

void Wolf::UpdateData() {
    Options* own = options.get();
    if (!own) return;
    if (attackCooldown > 0) attackCooldown -= 1;
    if (targetDeath) {
        if (statEatingTimeCurrent > 0) statEatingTimeCurrent -= 1;
        if (statHowlingTimeCurrent > 0) statHowlingTimeCurrent -= 1;
    }
    CheckHunger();
    // Hunger stands still while a target is held, and this tick leaves isHunt alone in mid-chase.
    // Without a target, hunger of 300 takes 21 ticks to reach 195 and start the hunt.
    if (!currentTarget) {
        hunger -= kHungerPerTick;
        own->isHunt = hunger < kHuntBelow;
    }
    const engine::Vector3 at = animal::Position(*own);
    if (Distance(parentSpawnPointPos, at) > distanceToSpawnPoint) isReturn = true;

    const float toPlayer = animal::DistanceToPlayer(*own);
    if (toPlayer > radiusSwitch) {
        own->isActive = own->isRun = own->isAttack = own->isWalk = false;
        animal::Speed(*own, 0);
        for (auto name : {C::kRun, C::kEat, C::kWalk, C::kHowl}) animal::Bool(*own, name, false);
        currentTarget = nullptr;
        return;
    }
    own->isActive = true;
    statMoveTimeCurrent += engine::Time::deltaTime();
    if (toPlayer < radiusAgro) {
        // The player takes precedence over prey. It then stays the target outside radiusAgro too,
        // up to radiusSwitch, since prey is picked only when there is no current target.
        currentTarget = animal::PlayerModel();
        return;
    }
    DropVanishedPrey();
    if (own->isHunt && !currentTarget && !targets.empty()) {
        currentTargetItem = targets.front();
        Options* prey = currentTargetItem->options.get();
        currentTarget = prey ? prey->gameObject() : nullptr;
    }
}

void Wolf::CheckHunger() {
    // Has to come first: the lambda holds reads entry->options without a check of its own.
    DropVanishedPrey();
    CreatureLists* data = CreatureLists::instance.get();
    Options* own = options.get();
    if (!data || !own) return;
    const auto holds = [this](UnitFamily family) {
        return std::any_of(targets.begin(), targets.end(),
                           [family](const std::shared_ptr<Target>& entry) { return entry->options->family == family; });
    };
    const auto search = [&](UnitFamily family) {
        IEnemyBehaviour* found = data->FindTarget(family, animal::Position(*own)).get();
        Options* prey = found ? found->GetOptions() : nullptr;
        if (prey) targets.push_back(std::make_shared<Target>(prey));
    };
    // Below 100 a deer is added even with a rabbit listed, and the rabbit, being in front, is
    // hunted first. The rabbit branch needs an empty list; an entry it adds at a hunger of 200 or
    // more waits there until isHunt is set.
    if (hunger < kDeerBelow) {
        if (!holds(UnitFamily::Deer) && !data->AllDeers().empty()) search(UnitFamily::Deer);
    } else if (hunger < kRabbitBelow && targets.empty()) {
        if (!data->AllRabbits().empty()) search(UnitFamily::Rabbit);
    }
}

void Wolf::Update() {
    Options* own = options.get();
    if (!own || !own->isActive) return;
    const UnitData* config = own->config.get();
    const float runSpeed = (config ? config->runSpeed : 0) * slowling;
    const float dt = engine::Time::deltaTime();
    engine::GameObject* player = animal::PlayerModel();

    // A one-time order: it breaks off a bite, sends the wolf home and clears itself, and the frame
    // then goes on below. UpdateData raises it again on each tick that finds the wolf farther than
    // distanceToSpawnPoint from home.
    if (isReturn) {
        own->isAttack = own->isWalk = false;
        own->isRun = true;
        for (auto name : {C::kEat, C::kWalk, C::kAttack, C::kHowl}) animal::Bool(*own, name, false);
        animal::Bool(*own, C::kRun, true);
        animal::Speed(*own, runSpeed);
        animal::GoTo(*own, parentSpawnPointPos);
        isReturn = false;
    }

    if (own->isAttack) {
        delayAnimationAttack -= dt;
        engine::GameObject* target = currentTarget.get();
        if (target) {
            engine::Vector3 facing = PositionOf(*target);
            // Taking the wolf's own height for the point makes it turn without tilting up or down.
            facing.y = transform()->position().y;
            transform()->LookAt(facing);
        }
        // Range is measured at the end of the wind-up, so a target that got beyond radiusBite is
        // missed, yet the pause and the cooldown follow all the same.
        if (delayAnimationAttack < 0) {
            own->isAttack = false;
            // A target destroyed during the wind-up is out of reach.
            if (target && Distance(PositionOf(*target), animal::Position(*own)) < radiusBite) {
                const float attack = config ? config->attack : 0;
                if (target == player) {
                    LocalPlayerMovement::instance->TakeDamage(attack, gameObject());
                } else if (Options* prey = target->GetComponent<Options>()) {
                    if (IEnemyBehaviour* ai = prey->ai.get()) ai->TakeDamage(attack * kPreyDamageFactor, gameObject());
                }
            }
            delayAnimationAttack = kWindUp;
            animal::Bool(*own, C::kAttack, false);
            animal::Bool(*own, C::kIdle, true);
            own->isIdle = true;
            own->isRun = false;
            delayAnimationIdle = kPause;
            animal::Speed(*own, 0);
            // UpdateData counts this down by one per tick, while the pause above runs on frame
            // time.
            attackCooldown = kBiteCooldownTicks;
        }
        return;
    }

    if (own->isIdle) {
        delayAnimationIdle -= dt;
        if (delayAnimationIdle < 0) {
            own->isIdle = false;
            animal::Speed(*own, runSpeed);
        }
        return;
    }

    engine::GameObject* target = currentTarget.get();
    if (!target) {
        currentTarget = nullptr;
        statEatingTimeCurrent = statEatingTime;
        statHowlingTimeCurrent = statEatingTime + statHowlingTime;
        Walk();
        return;
    }
    if (target == player) {
        targetDeath = LocalPlayerMovement::instance->lockDeath;
    } else {
        Options* prey = target->GetComponent<Options>();
        targetDeath = prey && prey->isDead;
    }
    const engine::Vector3 at = animal::Position(*own);
    // During the cooldown a live target is circled, not followed: a new point is taken only within
    // 2.8 of the last one (radiusBite 2.6 plus 0.2). A dead target goes on to Eat without a
    // distance check.
    if (attackCooldown > 0) {
        if (!targetDeath) {
            if (Distance(at, moveToPoint) < radiusBite + kCircleMargin) {
                animal::Head(*own, moveTo, moveToPoint, distanceMoveMin, distanceMoveMax, kCircleScale);
                animal::Speed(*own, runSpeed);
                own->isRun = true;
                for (auto name : {C::kEat, C::kWalk, C::kAttack, C::kHowl}) animal::Bool(*own, name, false);
                animal::Bool(*own, C::kRun, true);
            }
            return;
        }
    } else if (Distance(PositionOf(*target), at) >= radiusBite) {
        engine::NavMeshAgent* agent = own->agent.get();
        // Aims again only near the end of the current path, so the path is not renewed each frame
        // while the target moves. Without an agent, Run is called every frame.
        if (!agent || agent->remainingDistance() < radiusBite) Run();
        return;
    } else if (!targetDeath) {
        Attack();
        return;
    }
    Eat();
}

void Wolf::Eat() {
    Options& own = *options;
    animal::Speed(own, 0);
    // Rolled again on each call, so the last roll of the meal counts. A value below 200 allows a
    // new hunt on the next tick without a target.
    hunger = engine::Random::Range(0.0f, own.config ? own.config->hunger : 0.0f);
    if (statEatingTimeCurrent > 0) {
        animal::Bool(own, C::kEat, true);
        if (own.config) health = own.config->health;
        // A dead player is let go right away, and the next frame without a target refills the meal
        // timers.
        if (currentTarget.get() == animal::PlayerModel()) currentTarget = nullptr;
        return;
    }
    if (statHowlingTimeCurrent > 0) {
        Howl();
        return;
    }
    // Matches by pointer, so it has to run before currentTargetItem is cleared.
    std::erase(targets, currentTargetItem);
    currentTargetItem = nullptr;
    currentTarget = nullptr;
    animal::Bool(own, C::kHowl, false);
}

void Wolf::Walk() {
    Options* own = options.get();
    if (!own) return;
    const engine::Vector3 at = animal::Position(*own);
    // Arrival only ends the walk; a new point waits until statMoveTimeCurrent has passed
    // statMoveTime.
    if (Distance(at, moveToPoint) < kArrived) {
        animal::Bool(*own, C::kWalk, false);
        own->isWalk = false;
    }
    if (statMoveTime < statMoveTimeCurrent) {
        own->isRun = own->isAttack = false;
        own->isWalk = true;
        animal::Speed(*own, (own->config ? own->config->walkSpeed : 0) * slowling);
        for (auto name : {C::kRun, C::kEat, C::kHowl}) animal::Bool(*own, name, false);
        animal::Bool(*own, C::kWalk, true);
        animal::Head(*own, moveTo, moveToPoint, distanceMoveMin, distanceMoveMax);
        statMoveTimeCurrent = 0;
    }
}

void Wolf::Run() {
    Options* own = options.get();
    engine::GameObject* target = currentTarget.get();
    if (!own || !target) return;
    own->isWalk = false;
    own->isRun = true;
    for (auto name : {C::kEat, C::kWalk, C::kAttack, C::kHowl}) animal::Bool(*own, name, false);
    animal::Bool(*own, C::kRun, true);
    animal::Speed(*own, (own->config ? own->config->runSpeed : 0) * slowling);
    moveToPoint = PositionOf(*target);
    animal::GoTo(*own, moveToPoint);
}

void Wolf::Attack() {
    Options* own = options.get();
    if (!own) return;
    own->isRun = own->isWalk = false;
    // Hands the bite to Update, which counts delayAnimationAttack down while this flag is set.
    own->isAttack = true;
    animal::Speed(*own, 0);
    for (auto name : {C::kEat, C::kHowl, C::kWalk, C::kRun}) animal::Bool(*own, name, false);
    animal::Bool(*own, C::kAttack, true);
}

void Wolf::Howl() {
    Options* own = options.get();
    if (!own) return;
    own->isRun = own->isAttack = own->isWalk = false;
    animal::Speed(*own, 0);
    for (auto name : {C::kRun, C::kEat, C::kWalk}) animal::Bool(*own, name, false);
    animal::Bool(*own, C::kHowl, true);
}

void Wolf::TakeDamage(float damage, engine::GameObject* who) {
    (void)who;
    if (Options* own = options.get(); own && animal::Hurt(*own, health, damage)) Death();
}

void Wolf::Death() {
    Options* own = options.get();
    if (!own) return;
    targets.clear();
    currentTarget = nullptr;
    currentTargetItem = nullptr;
    animal::Speed(*own, 0);
    own->isWalk = own->isRun = own->isHunt = false;
    own->isDead = true;
    // Update checks isActive but not isDead, so a dead wolf needs this flag cleared.
    own->isActive = own->isAttack = false;
    for (auto name : {C::kEat, C::kWalk, C::kHowl, C::kRun, C::kIdle, C::kAttack}) animal::Bool(*own, name, false);
    animal::Bool(*own, C::kDie, true);
    animal::LayDown(*own);
    if (engine::GameObject* marker = own->selectSprite.get()) marker->SetActive(false);
    own->DropLoot();
    RecordDeath(own);
    SetEnabled(false);
}
