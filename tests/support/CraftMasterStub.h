#pragma once

#include "engine/core/Component.h"
#include "world/interaction/CraftOrderState.h"

// A craft master's order state, as the interaction label, the detector and the craft bar read and
// change it.
class CraftMasterStub : public engine::Component, public CraftOrderState {
public:
    bool lockNPC = false, orderDone = false;
    bool LockNPC() const override { return lockNPC; }
    bool OrderDone() const override { return orderDone; }
    void FinishOrder() override {
        orderDone = true;
        lockNPC = false;
    }
};
