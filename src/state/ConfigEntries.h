#pragma once

#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "state/ConfigRefs.h"
#include "state/Enumerations.h"

namespace engine {
class GameObject;
}  // namespace engine

// Entries stored inside the configuration records.

// One price entry; in sums the coins count as bronze 1, silver 100, gold 10000.
struct Price {
    ItemTagEquip coinType = ItemTagEquip::None;  // BronzeCoin, SilverCoin, GoldCoin or Rubies
    int coinCount = 0;
};

// One row of a drop table.
struct ItemsDropped {
    ItemDataRef DropConfigItem;
    int questId = 0;  // 0, or a quest that must be active for the row to drop
    float DropChanceItem = 0;  // percent
    int DropCountMin = 0;
    int DropCountMax = 0;

    ItemsDropped() = default;
    ItemsDropped(ItemDataRef definition, float chance, int leastCount, int greatestCount)
        : DropConfigItem(std::move(definition)), DropChanceItem(chance), DropCountMin(leastCount),
          DropCountMax(greatestCount) {}
};

// What a humanoid unit wears.
struct EquipmentSetConfig {
    ItemDataRef Helm;
    ItemDataRef Armor;
    ItemDataRef Pants;
    ItemDataRef Gloves;
    ItemDataRef Boots;
    ItemDataRef Weapon;

    EquipmentSetConfig() = default;
    EquipmentSetConfig(ItemDataRef helm, ItemDataRef armour, ItemDataRef trousers, ItemDataRef gloves,
                       ItemDataRef boots, ItemDataRef weapon)
        : Helm(std::move(helm)), Armor(std::move(armour)), Pants(std::move(trousers)), Gloves(std::move(gloves)),
          Boots(std::move(boots)), Weapon(std::move(weapon)) {}
};

// One look variant of the humanoid appearance.
struct Equipment {
    std::vector<ItemDataRef> config;  // the definitions that show this look
    std::vector<engine::Ref<engine::GameObject>> hips;  // scene objects shown with it
    AssetName model;  // skinned mesh
};

// An item and a count: a quest's objective or reward.
struct Quest {
    ItemDataRef item;
    int count = 0;
};

namespace CustomComponents {

// One ingredient of a recipe.
struct ResourceForCraft {
    ItemDataRef item;
    int count = 0;
};

}  // namespace CustomComponents
