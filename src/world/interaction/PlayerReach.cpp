/*
 * Measures distance to the player's model and finds the camera for world buttons, looking up the
 * current instances on each call and giving an empty result when one is absent.
 */
#include "world/interaction/PlayerReach.h"

#include "engine/core/Transform.h"
#include "world/interaction/InteractionScreens.h"
#include "world/player/LocalPlayerMovement.h"

std::optional<float> DistanceToPlayer(const engine::GameObject& object) {
    const LocalPlayerMovement* player = LocalPlayerMovement::instance.get();
    const engine::GameObject* model = player ? player->skin.get() : nullptr;
    if (!model) return std::nullopt;
    return engine::Vector3::Distance(object.transform()->position(), model->transform()->position());
}

engine::Camera* WorldButtonsCamera() {
    const InteractionScreens* screens = InteractionScreens::instance.get();
    return screens ? screens->GameCamera() : nullptr;
}
