/*
 * Connects a scene-placed fighter to the shared FighterCore: engine callbacks and combat actions
 * forward to the core's steps, kPlacedRules sets their figures and switches, and State hands over
 * this component's own flags and stats. Start takes the player's model as the opponent and draws a
 * movement speed. FixedUpdate does the rest itself: corpse time first, then the distance check,
 * then arrival at home, with death and stun each ending the step early.
 */
#include "world/creatures/AILocal.h"

#include "engine/animation/Animator.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/time/Time.h"
#include "world/AnimatorParameters.h"
#include "world/combat/BattleManager.h"
#include "world/creatures/CreatureAnimTexts.h"
#include "world/creatures/CreatureLists.h"
#include "world/interaction/LootData.h"
#include "world/player/LocalPlayerMovement.h"

namespace {

constexpr float kHome = 1.85f;
constexpr float kSinkingBelow = 50;
constexpr float kSinkPerStep = 0.001f;

// A scene-placed fighter counts its aggro in physics time, swings dearer and cools down longer,
// and dies only below no health.
constexpr FighterRules kPlacedRules{
    .swingEnergy = 17,
    .swingCooldown = {2, 3},
    .recoilDivisor = 12,
    .brokenCooldown = {1, 1.5f},
    .brokenRecoilDivisor = 1,
    .tagDelay = 1.5f,
    .aggroFromModel = false,
    .leavingResetsAggro = false,
    .needsOnlineTag = true,
    .neutralTakesTarget = true,
    .recoilEndsEngagement = false,
    .closingSetsVertical = true,
    .blowStopsAgent = false,
    .rewindsBlockSpark = false,
    .stunnedOnlyBleeds = false,
    .killsAtZero = false,
    .recoilsFromHitter = true,
};

}  // namespace

AILocal::AILocal() : FighterCore(kPlacedRules) {}

std::optional<FighterState> AILocal::State() {
    // The values go in by position and the first five are all bools, so two swapped ones would
    // still compile; keep the order in step with FighterState.
    return FighterState{lockAttack, lockDamage, lockBlock,         lockDeath, stunned,
                        attackPermanentEnd, statHp, statCurrentEnergy, aTarget, aiAnimator};
}

engine::NavMeshAgent* AILocal::Agent() const { return GetComponent<engine::NavMeshAgent>(); }

float AILocal::AggroStep() const { return engine::Time::fixedDeltaTime(); }

void AILocal::Start() {
    if (!aiAnimator) aiAnimator = GetComponent<engine::Animator>();
    // Without a player at this moment aTarget keeps the value it had.
    if (LocalPlayerMovement* player = LocalPlayerMovement::instance.get()) aTarget = player->skin;
    if (engine::NavMeshAgent* agent = Agent()) agent->speed = engine::Random::Range(1.8f, 2.5f);
}

void AILocal::FixedUpdate() {
    if (lockDeath) {
        decayTime -= engine::Time::fixedDeltaTime();
        if (decayTime < 0) {
            engine::Destroy(gameObject());
        } else if (decayTime < kSinkingBelow) {
            // Sinking starts once less than 50 seconds remain. With a physics step of 0.02 s that
            // is 2500 steps of 0.001, or 2.5 units in all.
            transform()->SetPosition(transform()->position() - engine::Vector3(0, kSinkPerStep, 0));
        }
        return;
    }
    if (stunned) return;
    // A recoiling fighter skips only the distance check; a return home under way can still finish
    // below.
    if (!lockDamage) CheckDistanceOnline();
    if (!npcReturn) return;
    engine::GameObject* home = spawnPoint.get();
    if (!home) return;
    returnDistance = engine::Vector3::Distance(transform()->position(), home->transform()->position());
    if (returnDistance < kHome) {
        // Zero in local space is the parent's origin, so this lands on the home object when that
        // object is the parent.
        transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
        const AnimatorParameters anim{aiAnimator.get()};
        anim.Float(CreatureAnimTexts::kVertical, 0);
        anim.Float(CreatureAnimTexts::kHorizontal, 0);
        // HeldOff and EndsAfterHitWindow read this flag, so clearing it frees the fighter to
        // engage again.
        npcReturn = false;
    }
}

void AILocal::Update() { FrameStep(); }

void AILocal::LateUpdate() { FaceOpponent(); }

void AILocal::Attack() { Swing(); }

// The argument goes unused, since this fighter's state lives in its own fields.
void AILocal::Death(Options*) { Fall(); }

void AILocal::TakeDamage(float dmg, engine::GameObject* player) { Blow(dmg, player); }

void AILocal::MarkFallen(FighterState& state) { state.dead = true; }

void AILocal::OnTagged() {
    if (engine::GameObject* bone = hips.get())
        if (auto* box = bone->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    // BattleManager ends manual targeting by itself only for a dead target that has an Options,
    // which this fighter does without.
    if (BattleManager* battle = BattleManager::instance.get()) battle->controlSwapAi = false;
}

void AILocal::SpawnLoot() {
    // Checked first, so a fighter without loot leaves no empty container.
    if (!DropList || DropList->empty()) return;
    CreatureLists* lists = CreatureLists::instance.get();
    engine::Scene* scene = gameObject()->scene();
    if (!scene) return;
    engine::GameObject* container = nullptr;
    // The configured prefab is preferred, with a bare object as the fallback. Either one becomes a
    // child of the fighter and sinks along with the corpse.
    if (lists && lists->LootPrefab())
        container = engine::Instantiate(lists->LootPrefab(), transform());
    else
        container = scene->CreateObject("loot", transform());
    if (!container) return;
    container->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    auto* loot = container->GetComponent<LootData>();
    // The bare object has no LootData yet, and a prefab may come without one.
    if (!loot) loot = container->AddComponent<LootData>();
    loot->DropList = DropList;
}
