#pragma once

#include <memory>
#include <string>

#include "state/Item.h"

// One shop bundle.
struct PurchaseData {
    int purchaseId = 0;
    std::string ruName, enName;
    ItemList items;  // the stacks the bundle grants
};
