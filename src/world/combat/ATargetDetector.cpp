/*
 * Keeps the list of enemies inside a trigger and passes it on to the battle and the local player.
 * Entering adds an enemy to `targets` and to the battle's `aiList`, and leaving takes it out of
 * both. A timed check in Update drops entries that are gone or dead and sets the player's target
 * flags from what is left.
 */
#include "world/combat/ATargetDetector.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "world/combat/BattleManager.h"
#include "world/combat/CombatTexts.h"
#include "world/creatures/Options.h"
#include "world/player/LocalPlayerMovement.h"

namespace {

constexpr float kCheckInterval = 0.2f;

bool Holds(const std::vector<engine::Ref<engine::GameObject>>& list, const engine::GameObject* object) {
    return std::any_of(list.begin(), list.end(), [object](const auto& entry) { return entry == object; });
}

}  // namespace

void ATargetDetector::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject* object = other.gameObject();
    if (!object || !object->CompareTag(CombatTexts::kTagEnemy)) return;
    BattleManager* battle = BattleManager::instance.get();
    // This runs before the duplicate test, so an enemy already listed still becomes the player's
    // target while no fight is on.
    if (battle && !battle->combat) {
        battle->preCombat = true;
        if (LocalPlayerMovement* local = LocalPlayerMovement::instance.get()) local->atargetObj = object;
    }
    // An object with several colliders can enter more than once, but it is listed once.
    add = !Holds(targets, object);
    if (!add) return;
    targets.emplace_back(object);
    if (battle) battle->aiList.emplace_back(object);
}

void ATargetDetector::OnTriggerExit(engine::Collider& other) {
    engine::GameObject* object = other.gameObject();
    if (!object || !object->CompareTag(CombatTexts::kTagEnemy) || !Holds(targets, object)) return;
    if (Options* options = object->GetComponent<Options>())
        if (engine::GameObject* marker = options->selectSprite.get()) marker->SetActive(false);
    if (BattleManager* battle = BattleManager::instance.get()) {
        std::vector<engine::Ref<engine::GameObject>> kept;
        kept.reserve(battle->aiList.size());
        for (const auto& entry : battle->aiList)
            if (!(entry == object)) kept.push_back(entry);
        battle->aiList = std::move(kept);
    }
    deleteObject = object;
    delete_ = true;
    std::erase_if(targets, [object](const auto& entry) { return entry == object; });
    delete_ = false;
}

void ATargetDetector::Update() {
    interval += engine::Time::deltaTime();
    // The sum restarts from 0, not from the remainder: with frames of 0.08 the check runs on every
    // third one, at 0.24.
    if (interval <= kCheckInterval) return;
    std::erase_if(targets, [](const auto& entry) { return !entry; });
    interval = 0;
    LocalPlayerMovement* local = LocalPlayerMovement::instance.get();
    // This check clears the player's target only when the list is empty; while an enemy remains,
    // `atargetObj` stays as it was.
    if (targets.empty()) {
        if (local) {
            local->atarget = false;
            local->preTarget = false;
            local->atargetObj = nullptr;
        }
        return;
    }
    if (local) local->preTarget = true;
    for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
        if (engine::GameObject* entry = it->get(); entry && entry->CompareTag(CombatTexts::kTagDeathEnemy)) {
            // A reverse iterator's base lies one past its element, so the next one's base is the
            // entry itself: at index 1, `it.base()` is index 2 and this gives 1. Erasing
            // invalidates `it`, so the loop has to stop here, and each check removes at most one
            // dead enemy, the latest added first.
            targets.erase(std::next(it).base());
            break;
        }
    }
}
