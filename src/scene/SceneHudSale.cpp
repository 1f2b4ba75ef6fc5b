/*
 * Wires the vendor window's switch between buying and selling, and the buttons and cells that work
 * inside the sale panel. The panel is found once by name and its handle is shared by the handlers
 * that show and hide it. Vendor window, panel and both cell grids must therefore exist before
 * BindSaleView runs.
 */
#include "scene/SceneHudSale.h"

#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "itemcells/SlotData.h"
#include "scene/BindButton.h"
#include "ui/ManagerCanvas.h"
#include "ui/ModuleVisibility.h"

namespace {

// Gives an empty handle when the vendor window is not set or has no child named panelSale.
engine::Ref<engine::GameObject> SalePanel(const ManagerCanvas& canvas) {
    engine::GameObject* vendor = canvas.moduleVendor.get();
    engine::Transform* sale = vendor ? vendor->transform()->Find("panelSale") : nullptr;
    return sale ? sale->gameObject() : nullptr;
}

// A tap on a cell opens the sale window on it, or repairs its item in the single-repair mode.
void BindCells(const std::vector<engine::Ref<engine::GameObject>>& cells, void (SlotData::*tap)()) {
    for (const auto& handle : cells) {
        engine::GameObject* cell = handle.get();
        auto* button = cell ? cell->GetComponent<engine::Button>() : nullptr;
        const engine::Ref<SlotData> slot(cell ? cell->GetComponent<SlotData>() : nullptr);
        // Cells need both a button and a SlotData here. Unlike the inventory's BindCells, this one
        // adds no button and passes over a cell that lacks one.
        if (!button || !slot) continue;
        button->onClick.AddListener([slot, tap] {
            if (SlotData* s = slot.get()) (s->*tap)();
        });
    }
}

}  // namespace

void BindSaleView(ManagerCanvas& canvas) {
    const engine::Ref<engine::GameObject> sale = SalePanel(canvas);
    Bind(canvas, canvas.moduleVendor, "buttonSaleView", [sale](ManagerCanvas& c) {
        // Opening the view also reloads the main grid and the coins, so both are requested anew on
        // every switch to selling.
        SetModuleShown(sale, true);
        c.LoadInventoryMainSale();
        c.LoadMyCoins();
    });
    Bind(canvas, canvas.moduleVendor, "buttonBuyView", [sale](ManagerCanvas& c) {
        // The item window is hidden together with the panel, so it does not stay open over the buy
        // view.
        SetModuleShown(sale, false);
        SetModuleShown(c.ItemInformationSale, false);
    });
    Bind(canvas, sale, "buttonMainView", [](ManagerCanvas& c) { c.LoadInventoryMainSale(); });
    Bind(canvas, sale, "buttonResourceView", [](ManagerCanvas& c) { c.LoadInventoryResourceSale(); });
    Bind(canvas, sale, "buttonRepairEquip", [](ManagerCanvas& c) { c.RapairAllEquipment(); });
    Bind(canvas, sale, "buttonRepairInventory", [](ManagerCanvas& c) { c.RapairAllInventory(); });
    Bind(canvas, sale, "repairSingleButton", [](ManagerCanvas& c) { c.ChangeRepairSingleMode(); });
    Bind(canvas, canvas.ItemInformationSale, "buttonSaleOne", [](ManagerCanvas& c) { c.SellOneItem(); });
    Bind(canvas, canvas.ItemInformationSale, "buttonSaleAll", [](ManagerCanvas& c) { c.SellAllItem(); });
    BindCells(canvas.cellsSaleInventory, &SlotData::LoadItemInformationSale);
    BindCells(canvas.cellsSaleEquipment, &SlotData::LoadItemInformationEquipSale);
}
