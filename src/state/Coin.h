#pragma once

#include <utility>

#include "state/ConfigRefs.h"
#include "state/SaturatingInt.h"
#include "state/SceneLinks.h"

// One entry of the live wallet (bronze, silver, gold, rubies; configured with the scene).
struct Coin {
    engine::GameObject* Slot = nullptr;  // the wallet cell (weak handle once the scene exists)
    engine::Text* textInventory = nullptr;  // count in the inventory (weak handle once the scene exists)
    engine::Text* textSale = nullptr;  // count in the sale view (weak handle once the scene exists)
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
