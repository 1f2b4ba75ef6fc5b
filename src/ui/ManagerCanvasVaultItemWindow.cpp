#include "engine/ui/Text.h"
#include "itemcells/SlotData.h"
#include "ui/ItemWindowFill.h"
#include "ui/ItemWindowPrice.h"
#include "ui/ManagerCanvas.h"
#include "ui/ModuleVisibility.h"

void ManagerCanvas::LoadItemInformationVault(SlotData& cell) {
    // The offer cell asks for its price whatever it holds, and leaves an open window as it is.
    if (engine::GameObject* mark = cell.rubies_icon.get(); mark && mark->activeSelf()) {
        SetModuleShown(panelBuyCellVault, true);
        engine::Text* price = panelBuyCellRubiesPrice.get();
        if (price && cell.rubies_cost) price->text = cell.rubies_cost->text;
        return;
    }
    if (!cell.loot || !cell.loot->config || cell.loot->count == 0) return;
    FillItemWindow(*this, cell, informationWindowIconVault.get(), informationWindowNameVault.get());
    cell.LoadParametrs(informationWindowDescriptionVault);
    ShowPriceEntries(cell.loot->config->salePrice,
                     {informationWindowPriceBronzeVault.get(), informationWindowPriceSilverVault.get(),
                      informationWindowPriceGoldVault.get()},
                     kItemWindowPriceLevels, false);
    // The button that moves the item the other way; a cell of another grid leaves both as they were.
    if (cell.type == ItemTagEquip::slot_vault_storage) {
        SetModuleShown(button_transfer_from_inventory_to_vault, false);
        SetModuleShown(button_transfer_from_vault_to_inventory, true);
    } else if (cell.type == ItemTagEquip::slot_vault_inventory) {
        SetModuleShown(button_transfer_from_inventory_to_vault, true);
        SetModuleShown(button_transfer_from_vault_to_inventory, false);
    }
    SetModuleShown(ItemInformationVault, true);
}
