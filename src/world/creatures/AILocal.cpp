#include "world/creatures/AILocal.h"

#include <string>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/time/Time.h"
#include "engine/time/WaitForSeconds.h"
#include "world/combat/BattleManager.h"
#include "world/combat/CombatTexts.h"
#include "world/player/LocalPlayerCamera.h"
#include "world/player/LocalPlayerMovement.h"

namespace {

constexpr float kSwingEnergy = 17;
constexpr float kHome = 1.85f;
constexpr float kSinkingBelow = 50;
constexpr float kSinkPerStep = 0.001f;
constexpr float kTagDelay = 1.5f;

}  // namespace

void AILocal::FixedUpdate() {
    if (lockDeath) {
        decayTime -= engine::Time::fixedDeltaTime();
        if (decayTime < 0) {
            engine::Destroy(gameObject());
        } else if (decayTime < kSinkingBelow) {
            transform()->SetPosition(transform()->position() - engine::Vector3(0, kSinkPerStep, 0));
        }
        return;
    }
    if (stunned || !npcReturn) return;
    engine::GameObject* home = spawnPoint.get();
    if (!home) return;
    returnDistance = engine::Vector3::Distance(transform()->position(), home->transform()->position());
    if (returnDistance < kHome) {
        transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
        npcReturn = false;
    }
}

void AILocal::Attack() {
    if (lockDeath || lockDamage || statCurrentEnergy <= kSwingEnergy) return;
    lockAttack = true;
    statCurrentEnergy -= kSwingEnergy;
    timeEvadeCurrent = timeEvade * 2.5f;
}

void AILocal::TakeDamage(float dmg, engine::GameObject* player) {
    if (LocalPlayerCamera* camera = LocalPlayerCamera::instance.get()) camera->attackDrizz = 0.3f;
    if (!lockDeath) {
        statHp -= dmg;
        // Exactly 0 still recoils; only below 0 kills.
        if (statHp < 0) {
            lockBlock = false;
            Death(nullptr);
        } else {
            lockDamage = true;
            timeEvadeCurrent = timeEvade / 12;
            lastWhoHitMe = player;
            if (lockAttack) {
                lockAttack = false;
                attackCooldown = engine::Random::Range(1.0f, 1.5f);
                timeEvadeCurrent = timeEvade;
            }
        }
    }
    GeneralBehavior::TakeDamage(dmg, player);
}

void AILocal::Death(Options* options) {
    (void)options;
    lockDeath = true;
    if (auto* agent = GetComponent<engine::NavMeshAgent>()) agent->SetEnabled(false);
    StartRoutine(SwapTag(kTagDelay));
}

engine::Routine AILocal::SwapTag(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    gameObject()->tag = std::string(CombatTexts::kTagDeathEnemy);
    if (engine::GameObject* bone = hips.get()) {
        bone->tag = std::string(CombatTexts::kTagDeathEnemy);
        if (auto* box = bone->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    }
    if (BattleManager* battle = BattleManager::instance.get()) battle->controlSwapAi = false;
}
