#pragma once

#include "engine/core/Ref.h"
#include "state/ConfigRefs.h"

class RepairSingleAnimation;

// The chosen bolts.
struct Bolt {
    ItemDataRef config;
    int countArrow = 0;
    engine::Ref<RepairSingleAnimation> slot;  // the blinking overlay of their quick-slot cell
};
