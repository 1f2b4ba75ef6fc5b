/*
 * Finds the UI element under a screen point and the widget that should get the click. TopElementAt
 * collects the outermost canvases, sorts them from bottom to top and walks their trees in drawing
 * order, so the last match is the topmost. CoveredByUi asks only whether there is a match, while
 * HitTest climbs from it to the nearest enabled Selectable.
 */
#include "engine/ui/HitTest.h"

#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// Both tree walks stop at an object that fails this test, so one disabled canvas hides its whole
// subtree.
bool Shown(const GameObject& object) {
    if (object.destroyed() || !object.activeInHierarchy()) return false;
    for (const Canvas* canvas : object.GetComponents<Canvas>())
        if (!canvas->enabled()) return false;
    return true;
}

bool TakesClicks(const GameObject& object) {
    // A Selectable that is enabled but not interactable still counts here, so it blocks what lies
    // beneath it.
    for (const Selectable* s : object.GetComponents<Selectable>())
        if (s->isActiveAndEnabled()) return true;
    for (const Graphic* g : object.GetComponents<Graphic>())
        if (g->raycastTarget && g->isActiveAndEnabled()) return true;
    return false;
}

void FindRootCanvases(const Transform& t, std::vector<const Canvas*>& out) {
    const GameObject& object = *t.gameObject();
    if (!Shown(object)) return;
    if (const Canvas* canvas = object.GetComponent<Canvas>()) {
        out.push_back(canvas);
        // Canvases nested below this one are searched as part of its tree, so their own
        // sortingOrder has no effect.
        return;
    }
    for (int i = 0; i < t.childCount(); ++i) FindRootCanvases(*t.GetChild(i), out);
}

// Walks a canvas's tree in drawing order, keeping the last element under the point.
void Search(const Transform& t, const Rect& parentRect, Vector2 point, const GameObject*& top) {
    const GameObject& object = *t.gameObject();
    if (!Shown(object)) return;
    const RectTransform* rt = object.GetComponent<RectTransform>();
    // An object without a RectTransform passes its parent's rectangle on to its children.
    const Rect rect = rt ? rt->Within(parentRect) : parentRect;
    if (TakesClicks(object) && rect.Contains(point)) top = &object;
    // Children are visited even when the point misses this rectangle, so a child reaching outside
    // its parent can still be hit.
    for (int i = 0; i < t.childCount(); ++i) Search(*t.GetChild(i), rect, point, top);
}

// The topmost element under the point that takes clicks, or nullptr.
const GameObject* TopElementAt(const Scene& scene, Vector2 screenPoint) {
    std::vector<const Canvas*> canvases;
    for (const Transform* root : scene.roots()) FindRootCanvases(*root, canvases);
    // Orders 1, 0, 1 become 0, 1, 1 with the two equal ones still in scene order, so the later of
    // them wins.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });

    const Rect screen{0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    const GameObject* top = nullptr;
    for (const Canvas* canvas : canvases) {
        const Transform& t = *canvas->transform();
        const GameObject& object = *t.gameObject();
        if (TakesClicks(object) && screen.Contains(screenPoint)) top = &object;
        for (int i = 0; i < t.childCount(); ++i) Search(*t.GetChild(i), screen, screenPoint, top);
    }
    return top;
}

}  // namespace

bool CoveredByUi(const Scene& scene, Vector2 screenPoint) { return TopElementAt(scene, screenPoint) != nullptr; }

Selectable* HitTest(const Scene& scene, Vector2 screenPoint) {
    const GameObject* top = TopElementAt(scene, screenPoint);
    if (!top) return nullptr;

    for (const Transform* t = top->transform(); t; t = t->parent()) {
        // The climb ends at the first enabled Selectable. If that one is not interactable the
        // answer is nullptr, and the click does not pass to a widget further up.
        for (Selectable* s : t->gameObject()->GetComponents<Selectable>())
            if (s->isActiveAndEnabled()) return s->IsInteractable() ? s : nullptr;
    }
    return nullptr;
}

}  // namespace engine
