#pragma once

#include <vector>

#include "state/ConfigRefs.h"

// The item definitions the market's grants and rewarded videos deliver.
struct MarketItems {
    ItemDataRef configRubies;
    ItemDataRef configGold;
    ItemDataRef configSilver;
    ItemDataRef configBottleHealth;
    ItemDataRef configBottleEnergy;
    ItemDataRef configUpgradeDust;
    std::vector<ItemDataRef> configsCraftItems;  // the resource reward picks one
};
