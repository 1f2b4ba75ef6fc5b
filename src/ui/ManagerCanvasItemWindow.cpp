/*
 * Fills the item information window from a cell and opens it, in one variant each for carried
 * items, worn equipment and consumables in use. Each variant leaves the window untouched when the
 * cell has no item definition. Otherwise the contents are filled and the buttons chosen before the
 * window is shown.
 */
#include "itemcells/SlotData.h"
#include "state/ItemData.h"
#include "ui/ItemWindowFill.h"
#include "ui/ManagerCanvas.h"
#include "ui/ModuleVisibility.h"
#include "ui/TutorialStep.h"
#include "world/player/LocalPlayerData.h"

namespace {

constexpr int kTutorialWeaponWindow = 2;
constexpr int kTutorialConsumableWindow = 4;

// Lends the canvas's widgets as raw pointers without taking ownership, so the frame is meant for a
// single fill and not for storage.
ItemWindowFrame InventoryWindow(const ManagerCanvas& canvas) {
    return {canvas.informationWindowIcon.get(),        canvas.informationWindowName.get(),
            &canvas.informationWindowDescription,      canvas.informationWindowPriceBronze.get(),
            canvas.informationWindowPriceSilver.get(), canvas.informationWindowPriceGold.get()};
}

// All four buttons are set on every call, so none stays visible from the item shown before.
void ShowButtons(ManagerCanvas& canvas, bool equip, bool quickSlot, bool takeOff, bool remove) {
    SetModuleShown(canvas.ButtonEquip, equip);
    SetModuleShown(canvas.ButtonEquipConsumable, quickSlot);
    SetModuleShown(canvas.ButtonUnEquip, takeOff);
    SetModuleShown(canvas.button_remove_item, remove);
}

bool HoldsDefinition(const SlotData& cell) { return cell.loot && cell.loot->config; }

}  // namespace

// A consumable gets the quick-slot button and any other kind the equip button, never both.
void ManagerCanvas::LoadItemInformation(SlotData& cell) {
    if (!HoldsDefinition(cell)) return;
    FillItemWindow(*this, cell, InventoryWindow(*this), StatRowsOptions{});
    const ItemTagEquip kind = cell.loot->config->typeSlot;
    const bool consumable = kind == ItemTagEquip::Consumable;
    ShowButtons(*this, !consumable, consumable, false, true);
    SetModuleShown(ItemInformation, true);
    if (kind == ItemTagEquip::EqWeapon) AdvanceTutorialAt(kTutorialWeaponWindow);
    if (consumable) AdvanceTutorialAt(kTutorialConsumableWindow);
}

void ManagerCanvas::LoadItemInformationEquip(SlotData& cell) {
    if (!HoldsDefinition(cell)) return;
    // An equipment cell opens while a slot wears its item, with the present wear of the slot: its
    // own, else the first that wears it. Two rings of one kind keep their own wear apart, and the
    // rows show the wear the buttons will act on.
    LocalPlayerData* live = LocalPlayerData::instance.get();
    if (!live) return;
    const InventoryEquipment* worn = nullptr;
    for (const auto& slot : live->inventoryEquipment) {
        if (!slot || slot->item != cell.loot->config) continue;
        // With slots A and B wearing the same ring and the cell belonging to B, A is taken first
        // as a fallback, then B replaces it and the loop stops. If neither slot is the cell's own,
        // A stays.
        if (!worn || slot->slot.get() == cell.gameObject()) worn = slot.get();
        if (slot->slot.get() == cell.gameObject()) break;
    }
    if (!worn) return;
    // Copied before the window is filled, otherwise the rows would show the wear the cell held
    // last.
    cell.loot->durability = worn->durability;
    FillItemWindow(*this, cell, InventoryWindow(*this), StatRowsOptions{.compare = false});
    ShowButtons(*this, false, false, true, false);
    SetModuleShown(ItemInformation, true);
}

// Fills the window step by step instead of through FillItemWindow, so HandOverItem has to be
// called here.
void ManagerCanvas::LoadItemInformationConsumableEquip(SlotData& cell) {
    if (!HoldsDefinition(cell)) return;
    const ItemWindowFrame window = InventoryWindow(*this);
    ShowItemIcon(cell, window.icon);
    cell.LoadParametrs(informationWindowDescription);
    ShowItemName(cell, window.name);
    ShowSalePrice(cell, window);
    HandOverItem(*this, cell);
    ShowButtons(*this, false, false, true, false);
    SetModuleShown(ItemInformation, true);
}
