#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Rect.h"

namespace engine {

// Where a UI element sits within its parent's rectangle. Anchors are fractions of the parent
// rectangle; the pivot is the fraction of this rectangle that `anchoredPosition` places
// (relative to the anchor point); `sizeDelta` is the size added to the anchors' span.
// With both anchors and the pivot at the centre, the element is `sizeDelta` big and centred
// `anchoredPosition` away from the parent's centre.
class RectTransform final : public Component {
public:
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};

    // The rectangle on screen, through the parent chain up to the root canvas (which covers
    // the screen). Parents without a RectTransform pass their parent's rectangle through.
    Rect screenRect() const;

    // This element's rectangle within `parent`.
    Rect Within(const Rect& parent) const;
};

// The screen rectangle of any object: a root canvas covers the screen, an object without a
// RectTransform covers its parent's rectangle.
Rect ScreenRectOf(const GameObject& object);

}  // namespace engine
