/*
 * Counts, checks and takes a recipe's required items across the resource and main inventories. The
 * methods share one cap on how many requirements they look at and one match by item id, so what is
 * checked is also what is taken. Taking does not test whether enough is held: call the coverage
 * test first, with the same recipe, count and inventories.
 */
#include "economy/craft/CraftRequirements.h"

#include <algorithm>
#include <climits>

#include "state/ItemData.h"

namespace {

using CustomComponents::ResourceForCraft;

// Items match by id, so two separate config objects with the same id count as the same item.
bool Names(const ResourceForCraft& required, const Item& stack) {
    return required.item && stack.config && stack.config->id == required.item->id;
}

// Every stack of the resource inventory, then of the main inventory.
template <typename Visit>
void EachStack(const ItemList* resource, const ItemList* main, Visit visit) {
    for (const ItemList* list : {resource, main})
        if (list)
            for (const std::shared_ptr<Item>& stack : *list)
                if (stack) visit(*stack);
}

}  // namespace

int CraftRequirements::Count(const RecipeData& recipe) {
    return std::min<int>(kMaxRequired, static_cast<int>(recipe.requiredItems.size()));
}

long long CraftRequirements::Need(const RecipeData& recipe, int index, int count) {
    if (index < 0 || index >= Count(recipe)) return 0;
    // The count is widened before multiplying: 100000 crafts of 50000 each need 5000000000, beyond
    // the int range. A negative amount counts as 0, so it cannot lower a need.
    return static_cast<long long>(count) * std::max(0, recipe.requiredItems[static_cast<size_t>(index)].count);
}

std::array<long long, CraftRequirements::kMaxRequired> CraftRequirements::Held(const RecipeData& recipe,
                                                                               const ItemList* resource,
                                                                               const ItemList* main) {
    std::array<long long, kMaxRequired> held{};
    const int required = Count(recipe);
    EachStack(resource, main, [&](const Item& stack) {
        // Empty stacks stay in the lists after Take, and a negative count would reduce the total.
        if (stack.count <= 0) return;
        for (int i = 0; i < required; ++i)
            if (Names(recipe.requiredItems[static_cast<size_t>(i)], stack)) held[static_cast<size_t>(i)] += stack.count;
    });
    return held;
}

std::optional<int> CraftRequirements::MaxCount(const RecipeData& recipe,
                                               const std::array<long long, kMaxRequired>& held) {
    const int required = Count(recipe);
    if (required == 0) return std::nullopt;
    // Starting at INT_MAX keeps the result within int. Holding 7 and 4 where 3 and 1 are needed
    // gives 2 and 4, so the answer is 2.
    long long most = INT_MAX;
    for (int i = 0; i < required; ++i) {
        const int per = recipe.requiredItems[static_cast<size_t>(i)].count;
        // An amount below 1 asks for nothing, so it limits nothing.
        if (per >= 1) most = std::min(most, held[static_cast<size_t>(i)] / per);
    }
    return static_cast<int>(most);
}

bool CraftRequirements::Covered(const RecipeData& recipe, int count, const ItemList* resource, const ItemList* main) {
    // A count below 1 would need nothing and pass every comparison, so it is refused first.
    if (count < 1) return false;
    const auto held = Held(recipe, resource, main);
    for (int i = 0; i < Count(recipe); ++i)
        if (Need(recipe, i, count) > held[static_cast<size_t>(i)]) return false;
    return true;
}

void CraftRequirements::Take(const RecipeData& recipe, int count, ItemList* resource, ItemList* main) {
    std::array<long long, kMaxRequired> need{};
    const int required = Count(recipe);
    // Needs are worked out once and run down across both lists, so the main inventory gives only
    // what the resource inventory could not.
    for (int i = 0; i < required; ++i) need[static_cast<size_t>(i)] = Need(recipe, i, count);
    for (ItemList* list : {resource, main}) {
        if (!list) continue;
        for (const std::shared_ptr<Item>& stack : *list) {
            if (!stack || stack->count <= 0) continue;
            for (int i = 0; i < required; ++i) {
                if (!Names(recipe.requiredItems[static_cast<size_t>(i)], *stack)) continue;
                long long& left = need[static_cast<size_t>(i)];
                if (left < stack->count) {
                    // With 5 needed and stacks of 3 and 4, the first drops to 0 leaving 2 to take,
                    // and the second ends at 2. The cast fits because `left` is below the stack's
                    // int count here.
                    stack->count -= static_cast<int>(left);
                    left = 0;
                } else {
                    left -= stack->count;
                    // The used-up stack stays in its list with a count of 0, so the loop over the
                    // list remains valid.
                    stack->count = 0;
                }
            }
        }
    }
}
