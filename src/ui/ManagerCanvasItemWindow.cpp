#include <memory>
#include <string>

#include "itemcells/SlotData.h"
#include "state/AssetLookup.h"
#include "state/ItemData.h"
#include "ui/ManagerCanvas.h"
#include "ui/ModuleVisibility.h"
#include "ui/PlayersLanguage.h"
#include "ui/TutorialStep.h"
#include "world/player/LocalPlayerData.h"

namespace {

constexpr int kTutorialWeaponWindow = 2;
constexpr int kTutorialConsumableWindow = 4;

// The icon and the name (ru and en; other languages keep the name shown) of a window, and the hand-over
// of the cell's item and the cell.
void Fill(ManagerCanvas& canvas, SlotData& cell, engine::Image* icon, engine::Text* name) {
    const ItemData& item = *cell.loot->config;
    if (icon) icon->sprite = SpriteNamed(item.prefabItemIcon2D);
    if (const auto chosen = InPlayersLanguage(item.nameEn, item.nameRu))
        if (name) name->text = std::string(*chosen);
    canvas.OpenItem = cell.loot;
    canvas.OpenSlot = &cell;
}

void ShowButtons(ManagerCanvas& canvas, bool equip, bool quickSlot, bool takeOff, bool remove) {
    SetModuleShown(canvas.ButtonEquip, equip);
    SetModuleShown(canvas.ButtonEquipConsumable, quickSlot);
    SetModuleShown(canvas.ButtonUnEquip, takeOff);
    SetModuleShown(canvas.button_remove_item, remove);
}

}  // namespace

void ManagerCanvas::LoadItemInformation(SlotData& cell) {
    if (!cell.loot || !cell.loot->config) return;
    Fill(*this, cell, informationWindowIcon.get(), informationWindowName.get());
    const ItemTagEquip kind = cell.loot->config->typeSlot;
    const bool consumable = kind == ItemTagEquip::Consumable;
    ShowButtons(*this, !consumable, consumable, false, true);
    SetModuleShown(ItemInformation, true);
    if (kind == ItemTagEquip::EqWeapon) AdvanceTutorialAt(kTutorialWeaponWindow);
    if (consumable) AdvanceTutorialAt(kTutorialConsumableWindow);
}

void ManagerCanvas::LoadItemInformationEquip(SlotData& cell) {
    if (!cell.loot || !cell.loot->config) return;
    if (cell.type != ItemTagEquip::Consumable) {
        // An equipment cell opens while a slot wears its item, with the present wear of the slot: its
        // own, else the first that wears it.
        LocalPlayerData* live = LocalPlayerData::instance.get();
        if (!live) return;
        const InventoryEquipment* worn = nullptr;
        for (const auto& slot : live->inventoryEquipment) {
            if (!slot || slot->item != cell.loot->config) continue;
            if (!worn || slot->slot.get() == cell.gameObject()) worn = slot.get();
            if (slot->slot.get() == cell.gameObject()) break;
        }
        if (!worn) return;
        cell.loot->durability = worn->durability;
    }
    Fill(*this, cell, informationWindowIcon.get(), informationWindowName.get());
    ShowButtons(*this, false, false, true, false);
    SetModuleShown(ItemInformation, true);
}

void ManagerCanvas::LoadItemInformationVault(SlotData& cell) {
    if (engine::GameObject* mark = cell.rubies_icon.get(); mark && mark->activeSelf()) {
        SetModuleShown(panelBuyCellVault, true);
        engine::Text* price = panelBuyCellRubiesPrice.get();
        if (price && cell.rubies_cost) price->text = cell.rubies_cost->text;
        return;
    }
    if (!cell.loot || !cell.loot->config || cell.loot->count == 0) return;
    Fill(*this, cell, informationWindowIconVault.get(), informationWindowNameVault.get());
    if (cell.type == ItemTagEquip::slot_vault_storage) {
        SetModuleShown(button_transfer_from_inventory_to_vault, false);
        SetModuleShown(button_transfer_from_vault_to_inventory, true);
    } else if (cell.type == ItemTagEquip::slot_vault_inventory) {
        SetModuleShown(button_transfer_from_inventory_to_vault, true);
        SetModuleShown(button_transfer_from_vault_to_inventory, false);
    }
    SetModuleShown(ItemInformationVault, true);
}
