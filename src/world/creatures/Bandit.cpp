/*
 * Fits the shared fighter logic to a spawned creature by answering its questions from Options and
 * the unit record. Initialize copies the unit's numbers in, and must run before the health, speed
 * and aggro radius mean anything. After that UpdateData decides on engagement and sets isActive,
 * which in turn lets Update run the per-frame combat step. Blows, stuns and death pass straight to
 * FighterCore, which calls back MarkFallen, OnTagged and LeaveRemains as the body falls.
 */
#include "world/creatures/Bandit.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "state/UnitData.h"
#include "world/combat/CombatRecords.h"
#include "world/creatures/Options.h"
#include "world/player/LocalPlayerMovement.h"

namespace {

// A spawned fighter counts its aggro in game seconds and dies at no health left.
constexpr FighterRules kSpawnedRules{
    .swingEnergy = 10,
    .swingCooldown = {0.5f, 1},
    .recoilDivisor = 7,
    .brokenCooldown = {0.2f, 0.3f},
    .brokenRecoilDivisor = 36,
    .tagDelay = 0.5f,
    .aggroFromModel = true,
    .leavingResetsAggro = true,
    .needsOnlineTag = false,
    .neutralTakesTarget = false,
    .recoilEndsEngagement = true,
    .closingSetsVertical = false,
    .blowStopsAgent = true,
    .rewindsBlockSpark = true,
    .stunnedOnlyBleeds = true,
    .killsAtZero = true,
    .recoilsFromHitter = false,
};

engine::GameObject* PlayerModel() {
    LocalPlayerMovement* player = LocalPlayerMovement::instance.get();
    return player ? player->skin.get() : nullptr;
}

}  // namespace

Bandit::Bandit() : FighterCore(kSpawnedRules) {}

// Without Options there is no state, and the FighterCore methods that ask for it return at once.
std::optional<FighterState> Bandit::State() {
    Options* o = options.get();
    if (!o) return std::nullopt;
    return FighterState{o->isAttack, o->isDamaged, o->isBlock, o->isDead, o->isStun, o->attackPermanentEnd,
                        health,      energy,       target,      animator};
}

const UnitData* Bandit::Unit() const {
    const Options* o = options.get();
    return o ? o->config.get() : nullptr;
}

// The agent named by Options comes first; one on this object is the fallback.
engine::NavMeshAgent* Bandit::Agent() const {
    Options* o = options.get();
    engine::NavMeshAgent* agent = o ? o->agent.get() : nullptr;
    return agent ? agent : GetComponent<engine::NavMeshAgent>();
}

// Without a unit the current energy is its own ceiling, so the periodic refill of 2 adds nothing:
// min(30 + 2, 30) stays 30.
float Bandit::MaxEnergy() const {
    const UnitData* config = Unit();
    return config ? config->energy : energy;
}

float Bandit::StunRate() const {
    const Options* o = options.get();
    return o ? o->stun_resistance : 1;
}

float Bandit::AttackSpeed() const {
    const Options* o = options.get();
    return o ? o->attack_speed_multiplier : 1;
}

void Bandit::Start() {
    Initialize();
    target = PlayerModel();
    if (engine::GameObject* sword = effectSword.get()) sword->SetActive(true);
}

void Bandit::Initialize() {
    // Handles that are already set are kept; only empty ones are looked up.
    if (!options) options = GetComponent<Options>();
    if (!animator) animator = GetComponent<engine::Animator>();
    Options* o = options.get();
    if (o && !attackCollider) attackCollider = o->attackCollider;
    const UnitData* config = o ? o->config.get() : nullptr;
    // Without a unit record health, energy and radius keep their earlier values, and the two
    // multipliers in Options stay as they were.
    if (!config) return;
    health = config->health;
    energy = config->energy;
    decayTime = config->decay;
    if (engine::NavMeshAgent* agent = Agent()) agent->speed = config->walkSpeed;
    o->attack_speed_multiplier = config->attackSpeed;
    o->stun_resistance = config->resistance;
    agroRadius = config->radius;
}

void Bandit::UpdateData() {
    Options* o = options.get();
    if (!o) return;
    if (!o->isStun) CheckDistanceOnline();
    // MarkFallen has cleared isActive; leaving here keeps it cleared, so Update runs no combat
    // step for a corpse.
    if (o->isDead) return;
    engine::GameObject* model = PlayerModel();
    engine::GameObject* body = o->skin.get() ? o->skin.get() : gameObject();
    // The active range is wider than the aggro range: with a radius of 10 the fighter is active up
    // to and including 30.
    o->isActive = model && engine::Vector3::Distance(body->transform()->position(), model->transform()->position()) <=
                               3 * agroRadius;
}

void Bandit::Update() {
    Options* o = options.get();
    if (o && o->isActive) FrameStep();
}

void Bandit::LateUpdate() { FaceOpponent(); }

void Bandit::Attack() { Swing(); }

void Bandit::Death() { Fall(); }

void Bandit::TakeDamage(float dmg, engine::GameObject* player) { Blow(dmg, player); }

void Bandit::TakeStun() { FighterCore::TakeStun(); }

// Fall calls this before it starts the tag routine and drops the remains, so those steps already
// see a dead fighter.
void Bandit::MarkFallen(FighterState& state) {
    state.dead = true;
    if (Options* o = options.get()) {
        o->isActive = false;
        if (engine::GameObject* marker = o->selectSprite.get()) marker->SetActive(false);
    }
}

void Bandit::LeaveRemains() {
    Options* o = options.get();
    if (o) o->DropLoot();
    RecordDeath(o);
}

// Runs once the tag delay is over, so the hip capsule stays enabled for the first 0.5 seconds
// after the fall.
void Bandit::OnTagged() {
    if (engine::GameObject* bone = hips.get())
        if (auto* capsule = bone->GetComponent<engine::CapsuleCollider>()) capsule->SetEnabled(false);
}
