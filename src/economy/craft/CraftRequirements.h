#pragma once

#include <array>
#include <optional>

#include "state/Item.h"
#include "state/RecipeData.h"

// What a recipe needs of the inventories. Only its first three required items count.
struct CraftRequirements {
    static constexpr int kMaxRequired = 3;

    // How many of the recipe's required items count (0 to 3).
    static int Count(const RecipeData& recipe);
    // What the two inventories hold of each required item, the resource inventory first: a stack counts
    // for every requirement that names its item's id.
    static std::array<long long, kMaxRequired> Held(const RecipeData& recipe, const ItemList* resource,
                                                    const ItemList* main);
    // The largest count that `held` allows; none without required items.
    static std::optional<int> MaxCount(const RecipeData& recipe, const std::array<long long, kMaxRequired>& held);
    // Whether the inventories cover `count` units: a count of at least 1 that every requirement's need
    // fits in.
    static bool Covered(const RecipeData& recipe, int count, const ItemList* resource, const ItemList* main);
    // Takes `count` times each requirement from the stacks, the resource inventory first; an emptied
    // stack stays with count 0.
    static void Take(const RecipeData& recipe, int count, ItemList* resource, ItemList* main);
    // count x the requirement's amount (0 past the recipe's requirements).
    static long long Need(const RecipeData& recipe, int index, int count);
};
