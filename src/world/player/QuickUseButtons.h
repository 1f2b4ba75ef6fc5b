#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The HUD's quick-use buttons, whose blinking stops when the chosen bolts run out. The screen
// controller implements it and sets `instance` when it wakes; none without one.
class QuickUseButtons {
public:
    static inline engine::Ref<QuickUseButtons> instance;

    virtual ~QuickUseButtons() = default;

    virtual const std::vector<engine::Ref<engine::GameObject>>& ConsumableButtons() const = 0;
};
