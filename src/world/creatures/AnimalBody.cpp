/*
 * Keeps an animal's agent, animator bools and Options flags in step, so that the species classes
 * decide only when to move, rest or die. Nothing is stored here: health, destinations and ranges
 * belong to the caller and are written through references. SetOff chains the other helpers,
 * setting speed, flags and animator before Head picks a point and GoTo passes it to the agent. For
 * a death the caller runs LayDown first and then LeaveRemains, which judges by the health left.
 */
#include "world/creatures/AnimalBody.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "world/combat/CombatTexts.h"
#include "world/AnimatorParameters.h"
#include "world/combat/CombatRecords.h"
#include "state/UnitData.h"
#include "world/creatures/CreatureTexts.h"
#include "world/creatures/Options.h"
#include "world/player/LocalPlayerMovement.h"

namespace animal {

namespace {
// Larger than a switch radius such as the deer's 40, so without a player the creature counts as
// out of range and falls idle.
constexpr float kNoPlayer = 1e9f;
}  // namespace

engine::Vector3 Position(const Options& options) {
    const engine::GameObject* body = options.skin ? options.skin.get() : options.gameObject();
    return body->transform()->position();
}

engine::GameObject* PlayerModel() {
    LocalPlayerMovement* player = LocalPlayerMovement::instance.get();
    return player ? player->skin.get() : nullptr;
}

float DistanceToPlayer(const Options& options) {
    engine::GameObject* model = PlayerModel();
    if (!model) return kNoPlayer;
    return engine::Vector3::Distance(Position(options), model->transform()->position());
}

void Bool(const Options& options, std::string_view name, bool value) {
    AnimatorParameters{options.animator.get()}.Bool(name, value);
}

void Speed(const Options& options, float speed) {
    if (engine::NavMeshAgent* agent = options.agent.get()) agent->speed = speed;
}

// The agent must be enabled to take a destination; after LayDown has switched it off, a late call
// does nothing.
void GoTo(const Options& options, engine::Vector3 destination) {
    if (engine::NavMeshAgent* agent = options.agent.get(); agent && agent->isActiveAndEnabled())
        agent->SetDestination(destination);
}

// With draws of 10 and -4 and a scale of 1, a creature at (100, 2, 50) gets the point (110, 2,
// 46); its height is kept.
void Head(const Options& options, engine::Vector3& moveTo, engine::Vector3& moveToPoint, float min, float max,
          float scale) {
    moveTo = {engine::Random::Range(min, max) * scale, 0, engine::Random::Range(min, max) * scale};
    moveToPoint = Position(options) + moveTo;
    GoTo(options, moveToPoint);
}

void SetOff(Options& options, bool running, float slowling, engine::Vector3& moveTo, engine::Vector3& moveToPoint,
            float min, float max) {
    const UnitData* config = options.config.get();
    // Without a unit record the speed is 0, so the animal animates but stays put.
    Speed(options, (config ? (running ? config->runSpeed : config->walkSpeed) : 0) * slowling);
    options.isWalk = !running;
    options.isRun = running;
    Bool(options, CreatureTexts::kEat, false);
    Bool(options, CreatureTexts::kWalk, !running);
    Bool(options, CreatureTexts::kRun, running);
    Head(options, moveTo, moveToPoint, min, max);
}

// Health is not clamped at zero, because LeaveRemains later reads how far below it fell.
bool Hurt(const Options& options, float& health, float damage) {
    if (options.isDead) return false;
    health -= damage;
    return health <= 0;
}

void ReadUnit(const Options& options, float& health, float& energy, float& radiusAgro) {
    const UnitData* config = options.config.get();
    if (!config) return;
    health = config->health;
    energy = config->energy;
    radiusAgro = config->radius;
}

void FallIdle(Options& options, std::initializer_list<std::string_view> moving) {
    options.isActive = options.isRun = options.isWalk = false;
    Speed(options, 0);
    for (std::string_view name : moving) Bool(options, name, false);
}

void LayDown(Options& options) {
    if (engine::NavMeshAgent* agent = options.agent.get()) agent->SetEnabled(false);
    options.gameObject()->tag = std::string(CombatTexts::kTagDeathEnemy);
    if (auto* box = options.GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
}

void LeaveRemains(Options& options, float health, float floor) {
    // With a floor of -200, health of -199 still leaves loot, while -200 leaves none and counts no
    // kill.
    if (health <= floor) return;
    options.DropLoot();
    RecordDeath(&options);
}

}  // namespace animal
