/*
 * Pairs a slot handle with a shared item; copies share the same Item.
 */
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "state/Item.h"

namespace engine {
class GameObject;
}  // namespace engine

struct Inventory {
    engine::Ref<engine::GameObject> slot;
    std::shared_ptr<Item> item;
};
