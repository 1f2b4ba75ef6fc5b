#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Toggle final : public Selectable {
public:
    // Run with the new state whenever it changes.
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);

    // A user's click: flips the state if IsInteractable(). Answers whether it did.
    bool Click();

private:
    bool isOn_ = false;
};

}  // namespace engine
