#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}  // namespace engine

// What the interaction detector and its world buttons need of the screens: the loot window, the
// NPC windows they close, the vault screens, the no-room notice and the camera that shows the world.
// The screen controller implements it and sets `instance` when it wakes; none without one.
class InteractionScreens {
public:
    static inline engine::Ref<InteractionScreens> instance;

    virtual ~InteractionScreens() = default;

    virtual void ShowLootWindow(bool shown) = 0;
    // The picture of an empty loot cell.
    virtual engine::SpriteHandle EmptyLootCell() const = 0;
    // Closing the window of the NPC left behind.
    virtual void CloseQuestWindow() = 0;
    virtual void CloseBarmanWindow() = 0;
    virtual void CloseVendorWindow() = 0;
    virtual void CloseCraftWindow() = 0;
    // Back to the plain HUD, as on leaving the vault keeper.
    virtual void BackToGameScreen() = 0;
    // The vault keeper's screens, filled.
    virtual void OpenVault() = 0;
    // The floating notice of an item that does not fit.
    virtual void ShowNoRoom() = 0;
    // The inventory grid redrawn from the live main and resource inventories.
    virtual void RedrawInventory() = 0;
    // The game camera; none outside the world's view.
    virtual engine::Camera* GameCamera() const = 0;
};
