#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "economy/npc/NpcStart.h"
#include "state/ConfigRefs.h"
#include "world/appearance/FleshDrop.h"
#include "world/interaction/NpcRows.h"

// The barman: the food he sells, listed in the barman's window.
class BarmanManager : public engine::Component, public NpcRows {
public:
    std::vector<BuffDataRef> eatList;  // configured with the scene
    UnitDataRef config;
    engine::Ref<FleshDrop> dropComponent;

    // One row per food of `eatList`, in order.
    void LoadEatList();
    void LoadRows() override { LoadEatList(); }
    void Start() override { StartNpc(*gameObject(), dropComponent.get(), config.get()); }
};
