/*
 * One program-wide reference holds the selection, so selecting a widget replaces the earlier one.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/Canvas.h"

namespace engine {

namespace {
Ref<Selectable>& Current() {
    static Ref<Selectable> current;
    return current;
}
}  // namespace

bool Selectable::IsInteractable() const {
    if (!interactable || !isActiveAndEnabled() || destroyed()) return false;
    // The walk starts at the widget's own object, so a disabled canvas there blocks it too.
    for (const Transform* t = transform(); t; t = t->parent())
        for (const Canvas* canvas : t->gameObject()->GetComponents<Canvas>())
            if (!canvas->enabled()) return false;
    return true;
}

void Selectable::Select() { Current() = this; }

Selectable* Selectable::selected() { return Current().get(); }

void Selectable::OnDisable() {
    // Disabling some other widget leaves the selection alone.
    if (isSelected()) Current().reset();
}

}  // namespace engine
