/*
 * Hands the NPC's position, raised by `height`, to the screen-follow helper; without a camera the
 * marker is not moved.
 */
#include "economy/npc/NpcMarker.h"

#include "engine/core/Transform.h"
#include "world/interaction/PlayerReach.h"
#include "world/interaction/ScreenFollow.h"

void NpcMarker::LateUpdate() {
    engine::GameObject* marker = track.get();
    const engine::Camera* camera = WorldButtonsCamera();
    if (!marker || !camera) return;
    FollowOnScreen(*marker, *camera, transform()->position() + engine::Vector3(0, height, 0));
}
