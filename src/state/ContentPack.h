#pragma once

#include <memory>
#include <string>
#include <vector>

#include "state/AchiveData.h"
#include "state/BuffData.h"
#include "state/DailyRewardData.h"
#include "state/DefinitionLists.h"
#include "state/Item.h"
#include "state/ItemData.h"
#include "state/MarketItems.h"
#include "state/PurchaseData.h"
#include "state/QuestData.h"
#include "state/RecipeData.h"
#include "state/UnitData.h"
#include "state/WorldDescription.h"

// The configuration records of the game, as loaded from assets/content. Records name each other by id;
// every reference has been resolved and checked when a pack exists.
struct ContentPack {
    std::vector<ItemDataRef> items;
    std::vector<BuffDataRef> allBuffs;
    std::vector<UnitDataRef> units;
    std::vector<QuestDataRef> allQuests;
    std::vector<RecipeDataRef> recipes;
    std::vector<AchiveDataRef> allAchivements;
    std::vector<DailyRewardDataRef> dailyRewards30Days;
    ItemList microRewards;  // the four play-time rewards of a day, in order, with their mail type
    std::vector<PurchaseDataRef> purchases;  // shop bundles
    std::vector<AssetName> skins;  // body skin textures
    std::vector<AssetName> hairColors;  // hair colour textures by index
    WorldDescription world;  // the default world the game scene builds

    // Definitions the scene names directly.
    BuffDataRef noAdsBuff;
    BuffDataRef buffDuratation;  // the market's duration buff
    BuffDataRef buffIncreace;  // the market's increase buff
    UnitDataRef PlayerConfig;  // the player unit's base values
    MarketItems market;  // what the market's rewards deliver

    ItemDataRef FindItem(int id) const;
    BuffDataRef FindBuff(int id) const;
    UnitDataRef FindUnit(int id) const;
    QuestDataRef FindQuest(int id) const;

    // The lists records look ids up in.
    DefinitionLists Definitions() const { return {items, allBuffs}; }
};
