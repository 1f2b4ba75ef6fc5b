/*
 * Keeps a widget over a world point by projecting that point to the screen and writing the result
 * as an offset inside the parent's screen rectangle.
 */
#include "world/interaction/ScreenFollow.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

void FollowOnScreen(engine::GameObject& widget, const engine::Camera& camera, engine::Vector3 world) {
    const engine::Vector3 screen = camera.WorldToScreenPoint(world);
    auto* rect = widget.GetComponent<engine::RectTransform>();
    if (!rect) {
        widget.transform()->SetPosition(screen);
        return;
    }
    const engine::Transform* parent = widget.transform()->parent();
    const engine::Rect outer = parent ? engine::ScreenRectOf(*parent->gameObject()) : engine::Rect{};
    if (rect->anchorMin.x != rect->anchorMax.x || rect->anchorMin.y != rect->anchorMax.y ||
        rect->anchorMin.x != 0 || rect->anchorMin.y != 0) {
        // A widget laid out by anchors keeps the size it had there.
        const engine::Rect now = rect->screenRect();
        // The size is read before the anchors collapse, since afterwards sizeDelta alone carries
        // it. Later calls find zero anchors and skip this.
        rect->sizeDelta = {now.width, now.height};
        rect->anchorMin = rect->anchorMax = engine::Vector2::zero();
    }
    // Screen x 500 in a parent starting at 200 gives 300.
    rect->anchoredPosition = {screen.x - outer.x, screen.y - outer.y};
}
