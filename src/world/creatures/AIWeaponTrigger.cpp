/*
 * Passes an enemy weapon's touch on the player to BattleManager as damage, then sets the owner's
 * attackPermanentEnd and switches its own object off, so another hit needs the weapon switched on
 * again.
 */
#include "world/creatures/AIWeaponTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "world/combat/BattleManager.h"
#include "world/combat/CombatTexts.h"
#include "world/creatures/Options.h"

void AIWeaponTrigger::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject* touched = other.gameObject();
    if (!touched || touched->tag != CombatTexts::kTagPlayerOnline) return;
    Options* owner = options.get();
    if (BattleManager* battle = BattleManager::instance.get())
        battle->AiInflictDamageOnPlayer(touched, data, owner ? owner->gameObject() : nullptr);
    if (owner) owner->attackPermanentEnd = true;
    gameObject()->SetActive(false);
}
