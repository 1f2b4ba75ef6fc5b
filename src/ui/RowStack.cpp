/*
 * Lays the rows out afresh on each LateUpdate, so a row that is added, hidden or removed needs no
 * notice to this class. Skipped children leave no hole, since only placed rows are counted.
 */
#include "ui/RowStack.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

void RowStack::LateUpdate() {
    engine::Transform* holder = transform();
    int placed = 0;
    for (int i = 0; i < holder->childCount(); ++i) {
        engine::Transform* child = holder->GetChild(i);
        if (!child || !child->gameObject()->activeSelf()) continue;
        auto* rect = child->gameObject()->GetComponent<engine::RectTransform>();
        if (!rect) continue;
        // With step 64 and gap 4 the third row starts at 2 * 68 = 136.
        const float offset = placed * (step + gap);
        if (horizontal) {
            rect->anchorMin = {0, 0};
            rect->anchorMax = {0, 1};
            rect->pivot = {0, 0.5f};
            rect->anchoredPosition = {offset, 0};
            // Zero on the stretched axis makes the row exactly as long as its anchors span.
            rect->sizeDelta = {step, 0};
        } else {
            rect->anchorMin = {0, 1};
            rect->anchorMax = {1, 1};
            rect->pivot = {0.5f, 1};
            rect->anchoredPosition = {0, -offset};
            rect->sizeDelta = {0, step};
        }
        ++placed;
    }
}
