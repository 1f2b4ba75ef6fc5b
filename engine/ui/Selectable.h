#pragma once

#include "engine/core/Component.h"

namespace engine {

// A widget the user can operate. Users' actions (a click, typing) reach it only while
// IsInteractable(); code can still set its values directly.
class Selectable : public Component {
public:
    bool interactable = true;

    // `interactable`, enabled, on an object active in the hierarchy, and under no disabled
    // canvas (one that shows nothing).
    bool IsInteractable() const;

    // Makes this the selected widget (one at a time; none once it is disabled or destroyed).
    void Select();
    bool isSelected() const { return selected() == this; }
    static Selectable* selected();

    void OnDisable() override;
};

}  // namespace engine
