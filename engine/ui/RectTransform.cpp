/*
 * Turns anchors, pivot and size into screen pixels by recursion. ScreenRectOf climbs to a root
 * canvas or to the top of the hierarchy, takes the screen's area there, and applies Within for
 * each RectTransform on the way back down.
 */
#include "engine/ui/RectTransform.h"

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
Rect ScreenArea() { return {0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

bool HasCanvasAbove(const GameObject& object) {
    for (const Transform* p = object.transform()->parent(); p; p = p->parent())
        if (p->gameObject()->GetComponent<Canvas>()) return true;
    return false;
}
}  // namespace

Rect RectTransform::Within(const Rect& parent) const {
    const Vector2 lo{parent.x + parent.width * anchorMin.x, parent.y + parent.height * anchorMin.y};
    const Vector2 hi{parent.x + parent.width * anchorMax.x, parent.y + parent.height * anchorMax.y};
    const Vector2 span = hi - lo;
    const Vector2 size = span + sizeDelta;
    // With the default fields in a parent at x 0 and 200 wide, lo.x and hi.x are 100, the size is
    // 100 and the pivot lands on 100, so the element spans 50 to 150.
    const Vector2 pivotAt{lo.x + span.x * pivot.x + anchoredPosition.x, lo.y + span.y * pivot.y + anchoredPosition.y};
    return {pivotAt.x - size.x * pivot.x, pivotAt.y - size.y * pivot.y, size.x, size.y};
}

Rect RectTransform::screenRect() const { return ScreenRectOf(*gameObject()); }

Rect ScreenRectOf(const GameObject& object) {
    // A canvas below another canvas is laid out like any other object.
    if (object.GetComponent<Canvas>() && !HasCanvasAbove(object)) return ScreenArea();
    const Transform* parent = object.transform()->parent();
    const Rect outer = parent ? ScreenRectOf(*parent->gameObject()) : ScreenArea();
    const RectTransform* own = object.GetComponent<RectTransform>();
    return own ? own->Within(outer) : outer;
}

}  // namespace engine
