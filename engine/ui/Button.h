#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button final : public Selectable {
public:
    UiEvent<> onClick;

    // A user's click: runs the listeners once if IsInteractable(). Answers whether it did.
    bool Click();
};

}  // namespace engine
