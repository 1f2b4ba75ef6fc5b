/*
 * Ties an interaction button to one followed object. Create clones the world's template and binds
 * the object, LateUpdate turns the player's distance into the button's state and position, and
 * Activation hands the object to LootDetector, which acts by its tag.
 */
#include "world/interaction/InteractiveNPCZone.h"

#include <optional>

#include "engine/core/Destroy.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "world/creatures/CreatureLists.h"
#include "world/interaction/LootDetector.h"
#include "world/interaction/PlayerReach.h"
#include "world/interaction/ScreenFollow.h"

InteractiveNPCZone* InteractiveNPCZone::Create(engine::GameObject& followed, bool isActive) {
    const CreatureLists* world = CreatureLists::instance.get();
    if (!world || !world->NpcZonePrefab()) return nullptr;
    engine::GameObject* made = engine::Instantiate(world->NpcZonePrefab(), world->LootZoneParent());
    if (!made) return nullptr;
    // The template may come without this component. The button and image references are not filled
    // here, so LateUpdate tests both before use.
    auto* zone = made->GetComponent<InteractiveNPCZone>();
    if (!zone) zone = made->AddComponent<InteractiveNPCZone>();
    zone->npc = &followed;
    zone->isActive = isActive;
    return zone;
}

void InteractiveNPCZone::LateUpdate() {
    engine::GameObject* followed = npc.get();
    const std::optional<float> distance = followed ? DistanceToPlayer(*followed) : std::nullopt;
    // This can be true only with a followed object, which is why the position below is read
    // without another null check. Out of reach, the button stays where it was, with its image off.
    const bool near = distance && *distance < InteractionTexts::kNpcZoneReach;
    if (engine::Button* b = button.get()) b->interactable = near;
    if (engine::Image* i = image.get()) i->SetEnabled(near);
    if (near)
        if (const engine::Camera* camera = WorldButtonsCamera())
            FollowOnScreen(*gameObject(), *camera,
                           followed->transform()->position() + engine::Vector3(0, InteractionTexts::kNpcZoneHeight, 0));
    // With `isActive` false, a button whose object is gone stays in the scene, unpressable and
    // with its image off.
    if (isActive && !followed) engine::Destroy(gameObject());
}

void InteractiveNPCZone::Activation() {
    LootDetector* detector = LootDetector::instance.get();
    if (!detector) return;
    detector->interactiveTarget = npc;
    detector->Interaction();
}
