#pragma once

#include <string>
#include <vector>

#include "state/ConfigEntries.h"
#include "state/ConfigRefs.h"
#include "state/Enumerations.h"

// The definition of an item.
struct ItemData {
    std::string nameRu, nameEn, nameFr, nameEs, nameDe, nameCn, namePt;
    int id = 0;
    std::string descriptionRu, descriptionEn, descriptionFr, descriptionEs, descriptionDe, descriptionCn,
        descriptionPt;
    // Bonuses while equipped.
    float addAttack = 0, addArmor = 0, addHealth = 0, addEnergy = 0, addRegeneration = 0, addRegenerationEnergy = 0;
    float regenerationEnergyMultiplier = 0, regenerationHealthMultiplier = 0, criticalChance = 0,
          criticalMultiplier = 0, moveMultiplier = 0;
    int durability = 0;  // the maximum; a new item starts with it
    int mainInventorySlots = 0;  // extra main cells while equipped
    int secondInventorySlots = 0;  // extra resource cells while equipped
    float dropInventoryChance = 0;
    std::vector<Price> price;  // what the vendor asks
    std::vector<Price> salePrice;  // what selling one brings; the base of repair prices
    int stack = 1;  // largest count of one stack; 1 for items that do not stack
    AssetName prefabItem3D;
    AssetName prefabItemIcon2D;
    AssetName textureItem;
    std::string InfoName;
    BuffDataRef activateBuff;  // started by using a consumable
    std::string InfoStats;
    AssetName takeSound;
    ItemType typeItem = ItemType::Coin;
    ItemTagEquip typeSlot = ItemTagEquip::None;
    Backpack backpackStorage = Backpack::Main;
    std::vector<ItemsDropped> dropList;
};
