#include "economy/craft/CraftOrderTime.h"

#include <climits>
#include <cmath>

namespace {

// The fraction dropped; what lies beyond the int range stops at its ends, and no number gives 0.
int Cut(float value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<float>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<float>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace

float CraftOrderTime::Seconds(const RecipeData& recipe, int count) {
    return recipe.createTimeDefault + recipe.createTimeAdd * static_cast<float>(count);
}

int CraftOrderTime::FreeMinutes(float seconds) { return Cut(seconds) / 60; }

int CraftOrderTime::AdMinutes(float seconds) { return Cut(seconds / 60) / 3; }
