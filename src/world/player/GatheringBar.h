#pragma once

#include "engine/core/Ref.h"

class InteractiveBar;

// The gathering progress bar of the game screen, whose work walking away ends. The screen
// controller implements it and sets `instance` when it wakes; none without one.
class GatheringBar {
public:
    static inline engine::Ref<GatheringBar> instance;

    virtual ~GatheringBar() = default;

    virtual InteractiveBar* ResourceBar() const = 0;
};
