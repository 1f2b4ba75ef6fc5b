#pragma once

#include <memory>

#include "state/Item.h"
#include "world/interaction/CraftOrderState.h"

class InteractiveBar;

// A craft master as the interaction detector talks to it: its recipe rows, and the finished order that
// the player collects. The craft master's component implements it.
class CraftOrderDesk : public CraftOrderState {
public:
    // The ordered item and count; empty while idle.
    virtual std::shared_ptr<Item>& Order() = 0;
    // The order collected: nothing waits any more.
    virtual void ClearOrderDone() = 0;
    // The master's own progress bar; none where the scene gave it none.
    virtual InteractiveBar* Bar() const = 0;
    // Fills the recipe rows, unless an order is being made.
    virtual void LoadRecipeList() = 0;
};
