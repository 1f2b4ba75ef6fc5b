#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "state/CoinPrice.h"
#include "state/InventoryEquipment.h"
#include "state/Item.h"

class SlotData;

// What a sale cell needs of the selling screen: the single-repair mode and the sale window, and for
// the repair the live records it mends, the wallet's payment, the notice of the coins spent and the
// redraw of the sale view. The screen controller implements it and sets `instance` when it wakes;
// none without one.
class SaleCellScreen {
public:
    static inline engine::Ref<SaleCellScreen> instance;

    virtual ~SaleCellScreen() = default;

    // While on, a tap on a sale cell repairs its item instead of opening the sale window.
    virtual bool RepairSingleMode() const = 0;
    // The sale window for a cell of the inventory sale grid / of the worn items' sale grid.
    virtual void LoadItemInformationSale(SlotData& cell) = 0;
    virtual void LoadItemInformationEquipSale(SlotData& cell) = 0;

    // None without the live inventories.
    virtual ItemList* LiveMainInventory() = 0;
    virtual std::vector<std::shared_ptr<InventoryEquipment>>* LiveEquipment() = 0;
    // Takes `price` from the wallet, breaking one gold and one silver where needed; false, with the
    // wallet unchanged, when it cannot be covered without a count falling below 0.
    virtual bool PayRepairPrice(const CoinPrice& price) = 0;
    // The floating notice of the coins a repair took ("-1 Gold 50 Silver 0 Bronze").
    virtual void ShowRepairNotice(const CoinPrice& price) = 0;
    // The sale grids from the main inventory and the worn items, and the wallet carried and shown.
    virtual void RedrawSaleView() = 0;
};
