#pragma once

#include <memory>
#include <utility>

#include "state/ConfigRefs.h"
#include "state/Item.h"
#include "state/SceneLinks.h"

// The player's live equipment, quick slots and chosen bolts. Cell objects are weak handles once the
// scene exists.

// One equipment slot; no definition means an empty slot.
struct InventoryEquipment {
    engine::GameObject* slot = nullptr;
    ItemDataRef item;
    int durability = 0;

    InventoryEquipment() = default;
    InventoryEquipment(engine::GameObject* cell, ItemDataRef definition) : slot(cell), item(std::move(definition)) {}
};

// One quick slot.
struct InventorySupport {
    engine::GameObject* slot = nullptr;
    ItemDataRef item;
    int count = 0;

    InventorySupport() = default;
    InventorySupport(engine::GameObject* cell, ItemDataRef definition) : slot(cell), item(std::move(definition)) {}
    explicit InventorySupport(const Item& stack) : item(stack.config), count(stack.count) {}
};

// The chosen bolts.
struct Bolt {
    ItemDataRef config;
    int countArrow = 0;
    RepairSingleAnimation* slot = nullptr;  // the blinking overlay of their quick-slot cell
};

struct Inventory {
    engine::GameObject* slot = nullptr;
    std::shared_ptr<Item> item;
};
