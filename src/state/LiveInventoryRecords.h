#pragma once

#include <memory>
#include <utility>

#include "engine/core/Ref.h"
#include "state/ConfigRefs.h"
#include "state/Item.h"
#include "state/SceneLinks.h"

// The player's live equipment, quick slots and chosen bolts. Cells and overlays are weak handles to
// scene objects and components.

// One equipment slot; no definition means an empty slot.
struct InventoryEquipment {
    engine::Ref<engine::GameObject> slot;
    ItemDataRef item;
    int durability = 0;

    InventoryEquipment() = default;
    InventoryEquipment(engine::Ref<engine::GameObject> cell, ItemDataRef definition)
        : slot(std::move(cell)), item(std::move(definition)) {}
};

// One quick slot.
struct InventorySupport {
    engine::Ref<engine::GameObject> slot;
    ItemDataRef item;
    int count = 0;

    InventorySupport() = default;
    InventorySupport(engine::Ref<engine::GameObject> cell, ItemDataRef definition)
        : slot(std::move(cell)), item(std::move(definition)) {}
    explicit InventorySupport(const Item& stack) : item(stack.config), count(stack.count) {}
};

// The chosen bolts.
struct Bolt {
    ItemDataRef config;
    int countArrow = 0;
    engine::Ref<RepairSingleAnimation> slot;  // the blinking overlay of their quick-slot cell
};

struct Inventory {
    engine::Ref<engine::GameObject> slot;
    std::shared_ptr<Item> item;
};
