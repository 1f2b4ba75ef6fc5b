#pragma once

#include <vector>

#include "state/ConfigEntries.h"
#include "state/ConfigRefs.h"

// A craft recipe: an order of n units takes createTimeDefault + createTimeAdd * n seconds.
struct RecipeData {
    ItemDataRef createItem;
    int createItemCount = 1;
    float createTimeDefault = 5;
    float createTimeAdd = 1;
    std::vector<CustomComponents::ResourceForCraft> requiredItems;
};
