#pragma once

#include <memory>

#include "engine/assets/Sprite.h"
#include "state/Item.h"

// What a loot-window cell needs of the interaction detector whose container it shows: the container
// itself, the player's room test and intake, the pick-up sounds and the screens a take refreshes.
// The interaction detector implements it; a cell reaches it through its `detector`.
class LootCellDetector {
public:
    virtual ~LootCellDetector() = default;

    // Whether the detector holds a loot container as its current target.
    virtual bool HasContainer() const = 0;
    // Whether the current container still holds this very entry (none without a container).
    virtual bool HoldsLoot(const std::shared_ptr<Item>& item) const = 0;
    // Removes this very entry from the current container's drop list.
    virtual void RemoveLoot(const std::shared_ptr<Item>& item) = 0;
    // The current container's check after a take: emptied, it closes and goes.
    virtual void CheckLootData() = 0;

    // The room test of the player's inventories, and the intake with its pick-up notice.
    virtual bool CanAdd(const Item& item) const = 0;
    virtual void AddNewLoot(Item& item) = 0;
    // The item's own take sound on the interface channel; without one, the plain pick-up sound
    // when `orPlain`, else nothing.
    virtual void PlayTakeSound(const Item& item, bool orPlain) = 0;
    virtual void ShowNoRoom() = 0;

    virtual engine::SpriteHandle EmptyLootCell() const = 0;
    // The inventory grid redrawn, main then resource.
    virtual void RedrawInventory() = 0;
};
