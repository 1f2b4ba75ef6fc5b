#pragma once

// What the interaction label reads of a craft master: whether an order is being made there and
// whether a finished one waits to be collected. The craft master's component implements it.
class CraftOrderState {
public:
    virtual ~CraftOrderState() = default;

    virtual bool LockNPC() const = 0;
    virtual bool OrderDone() const = 0;
};
