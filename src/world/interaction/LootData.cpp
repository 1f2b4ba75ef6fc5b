/*
 * Retires a loot container once its item list is empty. CheckLootData branches on the tag: a bag
 * is destroyed at once, while a resource node or chest changes its look, informs its spawn point
 * and is removed by a delayed routine. Both ways go through Close, which also releases the
 * detector's target, and `lockedScript` keeps the change from happening twice.
 */
#include "world/interaction/LootData.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/time/WaitForSecondsRealtime.h"
#include "world/AnimatorParameters.h"
#include "world/WorldTexts.h"
#include "world/interaction/InteractionScreens.h"
#include "world/interaction/InteractionTexts.h"
#include "world/interaction/LootDetector.h"
#include "world/map/SpawnPoint.h"
#include "world/player/LocalPlayerMovement.h"
#include "world/player/PlayerTexts.h"

namespace {

using I = InteractionTexts;

}  // namespace

void LootData::Awake() {
    // The spawn point is looked up only here; moving the container to another parent object later
    // does not change which one is told of the depletion.
    const engine::Transform* holder = transform()->parent();
    parent = holder ? holder->gameObject()->GetComponent<SpawnPoint>() : nullptr;
}

void LootData::Close() {
    if (InteractionScreens* screens = InteractionScreens::instance.get()) screens->ShowLootWindow(false);
    // With the sphere off, trigger contacts no longer offer the emptied container as a target.
    // Clearing the detector's target then frees it to pick the next object touched.
    if (auto* sphere = GetComponent<engine::SphereCollider>()) sphere->SetEnabled(false);
    if (LootDetector* detector = LootDetector::instance.get()) detector->interactiveTarget = nullptr;
}

void LootData::CheckLootData() {
    if (lockedScript || !DropList->empty()) return;
    const std::string& tag = gameObject()->tag;
    if (tag != WorldTexts::kTagResource && tag != WorldTexts::kTagChest) {
        Close();
        gameObject()->SetActive(false);
        lockedScript = true;
        engine::Destroy(gameObject());
        return;
    }

    // A node or chest without a spawn point still closes and goes; only the respawn has no one to run it.
    SpawnPoint* point = parent.get();
    if (point) {
        if (engine::GameObject* model = point->resourceModel.get()) model->SetActive(false);
        if (engine::Animator* opening = point->resourceAnimator.get()) {
            opening->gameObject()->SetActive(true);
            const AnimatorParameters look{opening};
            look.Bool(I::kAnimIdle, false);
            look.Bool(I::kAnimOpen, true);
        }
    }
    // The object outlives this call by the removal delay, so the lock must be set now: a second
    // check in that time would report the depletion again and start another removal.
    lockedScript = true;
    Close();
    LocalPlayerMovement* player = LocalPlayerMovement::instance.get();
    const AnimatorParameters animator{player ? player->animator.get() : nullptr};
    animator.Bool(PlayerTexts::kTakeLoot, false);
    animator.Bool(PlayerTexts::kBaseMove, true);
    if (point) point->ResourceDepleted();
    StartRoutine(RemoveLater());
}

// The wait runs on real time, so slowing or pausing game time does not prolong it.
engine::Routine LootData::RemoveLater() {
    co_await engine::WaitForSecondsRealtime(I::kDepletedRemoval);
    gameObject()->SetActive(false);
    engine::Destroy(gameObject());
}
