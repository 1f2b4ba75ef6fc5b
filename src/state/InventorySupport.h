#pragma once

#include <utility>

#include "engine/core/Ref.h"
#include "state/ConfigRefs.h"
#include "state/Item.h"

namespace engine {
class GameObject;
}  // namespace engine

// One live quick slot. The cell is a weak handle.
struct InventorySupport {
    engine::Ref<engine::GameObject> slot;
    ItemDataRef item;
    int count = 0;

    InventorySupport() = default;
    InventorySupport(engine::Ref<engine::GameObject> cell, ItemDataRef definition)
        : slot(std::move(cell)), item(std::move(definition)) {}
    explicit InventorySupport(const Item& stack) : item(stack.config), count(stack.count) {}
};
