#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "economy/npc/NpcStart.h"
#include "state/ConfigRefs.h"
#include "world/appearance/FleshDrop.h"
#include "world/interaction/NpcRows.h"

// A vendor: the items it sells, listed in the vendor's window.
class VendorManager : public engine::Component, public NpcRows {
public:
    std::vector<ItemDataRef> itemList;  // configured with the scene
    UnitDataRef config;
    engine::Ref<FleshDrop> dropComponent;

    // One row per item of `itemList`, in order, named in the player's language; the holder 205 high
    // per item.
    void LoadItemList();
    void LoadRows() override { LoadItemList(); }
    void Start() override { StartNpc(*gameObject(), dropComponent.get(), config.get()); }
};
