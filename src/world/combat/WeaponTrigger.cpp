/*
 * Sorts sword contacts by the player's state: while lockAttack is set, a touched enemy goes to the
 * damage line; otherwise an armed counterAttack is spent on stunning one.
 */
#include "world/combat/WeaponTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "world/combat/BattleManager.h"
#include "world/combat/CombatTexts.h"
#include "world/player/LocalPlayerMovement.h"

namespace {

// The counter stance runs on for this long after the counter-attack lands.
constexpr float kCounterStanceAfterHit = 1.4f;

}  // namespace

void WeaponTrigger::OnTriggerEnter(engine::Collider& other) {
    LocalPlayerMovement* player = LocalPlayerMovement::instance.get();
    BattleManager* battle = BattleManager::instance.get();
    if (!player || !battle) return;
    engine::GameObject* touched = other.gameObject();
    const bool enemy = touched && touched->CompareTag(CombatTexts::kTagEnemy);
    // The attack comes first and returns, so an armed counter survives contacts made during it.
    if (player->lockAttack) {
        if (enemy) battle->AddObjectToDamageLine(touched);
        return;
    }
    if (!counterAttack || !enemy) return;
    player->defenderStanceTimer = kCounterStanceAfterHit;
    // Cleared on the first enemy, so one block gives one stun.
    counterAttack = false;
    gameObject()->SetActive(false);
    battle->CounterAttack(touched);
}
