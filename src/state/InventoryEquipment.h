#pragma once

#include <utility>

#include "engine/core/Ref.h"
#include "state/ConfigRefs.h"

namespace engine {
class GameObject;
}  // namespace engine

// One live equipment slot; no definition means an empty slot. The cell is a weak handle.
struct InventoryEquipment {
    engine::Ref<engine::GameObject> slot;
    ItemDataRef item;
    int durability = 0;

    InventoryEquipment() = default;
    InventoryEquipment(engine::Ref<engine::GameObject> cell, ItemDataRef definition)
        : slot(std::move(cell)), item(std::move(definition)) {}
};
