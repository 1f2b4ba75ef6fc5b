#pragma once

// What the interaction detector and the craft bar read and change of a craft master: whether an
// order is being made there and whether a finished one waits to be collected. The craft master's
// component implements it.
class CraftOrderState {
public:
    virtual ~CraftOrderState() = default;

    virtual bool LockNPC() const = 0;
    virtual bool OrderDone() const = 0;
    // The master's bar ran out: the order is finished and waits (`orderDone` set, `lockNPC` cleared).
    virtual void FinishOrder() = 0;
};
