/*
 * Ties a pickup button to a loot bag and ends the two together. Each frame LateUpdate first spends
 * the lifetime, then lets the player's distance decide whether the button can be pressed;
 * Activation passes the bag to LootDetector, which acts by its tag.
 */
#include "world/interaction/InteractiveLootZone.h"

#include <optional>

#include "engine/core/Destroy.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "world/interaction/LootDetector.h"
#include "world/interaction/PlayerReach.h"
#include "world/interaction/ScreenFollow.h"

void InteractiveLootZone::LateUpdate() {
    destroyDelay -= engine::Time::deltaTime();
    LootData* bag = lootData.get();
    if (destroyDelay < 0) {
        if (bag) engine::Destroy(bag->gameObject());
        engine::Destroy(gameObject());
        return;
    }
    if (bag) {
        // An unknown distance counts as out of reach, and so does a distance exactly at the limit.
        const std::optional<float> distance = DistanceToPlayer(*bag->gameObject());
        const bool near = distance && *distance < InteractionTexts::kLootZoneReach;
        if (engine::Button* b = button.get()) b->interactable = near;
        if (near)
            if (const engine::Camera* camera = WorldButtonsCamera())
                FollowOnScreen(*gameObject(), *camera, bag->transform()->position());
    }
    // A negative delay sends the next frame into the expiry branch above, which destroys the
    // button.
    if (isActive && !bag) destroyDelay = -1;
}

void InteractiveLootZone::Activation() {
    LootDetector* detector = LootDetector::instance.get();
    if (!detector) return;
    const LootData* bag = lootData.get();
    detector->interactiveTarget = bag ? bag->gameObject() : nullptr;
    detector->Interaction();
}
