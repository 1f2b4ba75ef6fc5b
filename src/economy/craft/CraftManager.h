#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "state/ConfigRefs.h"
#include "state/Item.h"
#include "world/appearance/FleshDrop.h"
#include "world/interaction/CraftOrderDesk.h"
#include "world/interaction/InteractiveBar.h"

// A craft master: its recipes, the order being made or waiting, and its own progress bar. The
// character keeps one worker entry per master, which ties a running order to it across runs.
class CraftManager : public engine::Component, public CraftOrderDesk {
public:
    std::vector<RecipeDataRef> recipeList;  // configured with the scene
    bool lockNPC = false;  // an order is being made here
    bool orderDone = false;  // the finished order waits to be collected
    std::shared_ptr<Item> order;  // the ordered item and count; empty while idle
    engine::Ref<InteractiveBar> bar;
    engine::Ref<engine::GameObject> track;  // the overhead marker
    UnitDataRef config;
    engine::Ref<FleshDrop> dropComponent;

    // Links the master to the played character's worker entry: the one already tied to it, else the
    // one read from the save under its object identifier, else a new one.
    void Awake() override;
    // Dresses the master and makes its world button as every NPC does, then brings back the order of
    // its worker entry, against the local clock.
    void Start() override;
    void RestoreOrder();

    // Nothing while an order is being made; otherwise one row per recipe, in order, the first shown in
    // the detail area, the holder 180 high per recipe and moved to the top.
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
};
