#pragma once

#include <vector>

#include "state/ConfigRefs.h"

// The item definitions and shop bundles the market's grants and rewarded videos deliver.
struct MarketItems {
    ItemDataRef configRubies;
    ItemDataRef configGold;
    ItemDataRef configSilver;
    ItemDataRef configBottleHealth;
    ItemDataRef configBottleEnergy;
    ItemDataRef configUpgradeDust;
    std::vector<ItemDataRef> configsCraftItems;  // the resource reward picks one
    PurchaseDataRef promoNewbie;
    PurchaseDataRef promoAdventurer;
    PurchaseDataRef promoAlpha;
    PurchaseDataRef resourceSmall;
    PurchaseDataRef resourceMedium;
    PurchaseDataRef resourceLarge;
    PurchaseDataRef promoButterfly;  // only its purchaseId: the pet is a scene object
};
