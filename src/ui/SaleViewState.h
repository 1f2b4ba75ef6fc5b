#pragma once

#include "engine/core/Ref.h"
#include "ui/Wallet.h"

// What the sale view reads and switches of the game state: the repair-all prices of the last game
// tick and the single-repair mode. The game-state manager implements it and sets `instance` with its
// own; none without one.
class SaleViewState {
public:
    static inline engine::Ref<SaleViewState> instance;

    virtual ~SaleViewState() = default;

    virtual CoinPrice RepairPriceAllEquip() const = 0;
    virtual CoinPrice RepairPriceAllInventory() const = 0;
    // While set, a tap on a sale cell repairs its item instead of opening the sale window.
    virtual bool& FlagRepairSingle() = 0;
};
