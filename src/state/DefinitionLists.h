#pragma once

#include <vector>

#include "state/ConfigRefs.h"

// The item and buff definitions that records built from text look ids up in: the game-state
// manager's `items` and `allBuffs`. Records are read before that manager exists (and in tests without
// one), so the lists live here; start-up fills `Current()` from the content pack.
struct DefinitionLists {
    std::vector<ItemDataRef> items;
    std::vector<BuffDataRef> allBuffs;

    static DefinitionLists& Current();
};
