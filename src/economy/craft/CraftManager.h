#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "economy/npc/NpcStart.h"
#include "state/ConfigRefs.h"
#include "state/Item.h"
#include "world/appearance/FleshDrop.h"
#include "world/interaction/CraftOrderDesk.h"
#include "world/interaction/InteractiveBar.h"

// A craft master: its recipes, the order being made or waiting, and its own progress bar.
class CraftManager : public engine::Component, public CraftOrderDesk {
public:
    std::vector<RecipeDataRef> recipeList;  // configured with the scene
    bool lockNPC = false;  // an order is being made here
    bool orderDone = false;  // the finished order waits to be collected
    std::shared_ptr<Item> order;  // the ordered item and count; empty while idle
    engine::Ref<InteractiveBar> bar;
    UnitDataRef config;
    engine::Ref<FleshDrop> dropComponent;

    // Nothing while an order is being made; otherwise one row per recipe, in order, the holder 180 high
    // per recipe and moved to the top.
    void LoadRecipeList() override;

    bool LockNPC() const override { return lockNPC; }
    bool OrderDone() const override { return orderDone; }
    void FinishOrder() override {
        orderDone = true;
        lockNPC = false;
    }
    std::shared_ptr<Item>& Order() override { return order; }
    void ClearOrderDone() override { orderDone = false; }
    InteractiveBar* Bar() const override { return bar.get(); }
    void Start() override { StartNpc(*gameObject(), dropComponent.get(), config.get()); }
};
