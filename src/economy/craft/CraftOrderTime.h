#pragma once

#include <algorithm>

#include "state/RecipeData.h"

// The time of an order and the whole numbers the option panel derives from it.
struct CraftOrderTime {
    // createTimeDefault + createTimeAdd x count, in single precision.
    static float Seconds(const RecipeData& recipe, int count);
    // The time cut to whole seconds, in whole minutes: the free option's minutes and the premium
    // price in rubies (never below 0, so that no order pays the player).
    static int FreeMinutes(float seconds);
    static int PremiumPrice(float seconds) { return std::max(0, FreeMinutes(seconds)); }
    // The whole minutes of the time, whole-divided by 3.
    static int AdMinutes(float seconds);
};
