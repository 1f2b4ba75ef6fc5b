/*
 * Rebuilds the rows under a window's holder and sizes that holder to fit them.
 */
#include "economy/npc/NpcRowList.h"

#include "engine/core/Destroy.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/RectTransform.h"

std::vector<engine::GameObject*> RefillRows(const engine::Template& row, engine::Transform* parent, std::size_t count) {
    std::vector<engine::GameObject*> rows;
    if (!parent) return rows;
    // Counting down keeps the indices still to visit valid even if a destroyed child leaves the
    // parent at once.
    for (int i = parent->childCount() - 1; i >= 0; --i)
        if (engine::Transform* child = parent->GetChild(i)) engine::Destroy(child->gameObject());
    // A failed instantiation is skipped, so the result can be shorter than `count`.
    for (std::size_t i = 0; i < count; ++i)
        if (engine::GameObject* made = engine::Instantiate(row, parent)) rows.push_back(made);
    return rows;
}

void SetRowsHeight(engine::Transform* parent, std::size_t count, float step) {
    auto* rect = parent ? parent->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (rect) rect->sizeDelta.y = step * static_cast<float>(count);
}
