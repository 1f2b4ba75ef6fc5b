#pragma once

#include <utility>

#include "engine/core/Ref.h"
#include "state/ConfigRefs.h"
#include "state/SaturatingInt.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// One entry of the live wallet (bronze, silver, gold, rubies; configured with the scene).
struct Coin {
    engine::Ref<engine::GameObject> Slot;  // the wallet cell
    engine::Ref<engine::Text> textInventory;  // count in the inventory
    engine::Ref<engine::Text> textSale;  // count in the sale view
    ItemDataRef Config;  // its typeSlot is BronzeCoin, SilverCoin, GoldCoin or Rubies
    int Count = 0;

    Coin() = default;
    Coin(ItemDataRef definition, int count) : Config(std::move(definition)), Count(count) {}

    // Adds n (saturating at the int range) and returns the new value.
    int AddCount(int n) {
        Count = SaturatingAdd(Count, n);
        return Count;
    }
};
