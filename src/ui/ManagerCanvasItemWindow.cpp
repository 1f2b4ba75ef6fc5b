#include <memory>
#include <string>

#include "itemcells/SlotData.h"
#include "state/AssetLookup.h"
#include "state/ItemData.h"
#include "ui/ItemWindowFill.h"
#include "ui/ManagerCanvas.h"
#include "ui/ModuleVisibility.h"
#include "ui/PlayersLanguage.h"
#include "ui/TutorialStep.h"
#include "world/player/LocalPlayerData.h"

void FillItemWindow(ManagerCanvas& canvas, SlotData& cell, engine::Image* icon, engine::Text* name) {
    const ItemData& item = *cell.loot->config;
    if (icon) icon->sprite = SpriteNamed(item.prefabItemIcon2D);
    if (const auto chosen = InPlayersLanguage(item.nameEn, item.nameRu))
        if (name) name->text = std::string(*chosen);
    canvas.OpenItem = cell.loot;
    canvas.OpenSlot = &cell;
}

namespace {

constexpr int kTutorialWeaponWindow = 2;
constexpr int kTutorialConsumableWindow = 4;

void ShowButtons(ManagerCanvas& canvas, bool equip, bool quickSlot, bool takeOff, bool remove) {
    SetModuleShown(canvas.ButtonEquip, equip);
    SetModuleShown(canvas.ButtonEquipConsumable, quickSlot);
    SetModuleShown(canvas.ButtonUnEquip, takeOff);
    SetModuleShown(canvas.button_remove_item, remove);
}

}  // namespace

void ManagerCanvas::LoadItemInformation(SlotData& cell) {
    if (!cell.loot || !cell.loot->config) return;
    FillItemWindow(*this, cell, informationWindowIcon.get(), informationWindowName.get());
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
    FillItemWindow(*this, cell, informationWindowIcon.get(), informationWindowName.get());
    ShowButtons(*this, false, false, true, false);
    SetModuleShown(ItemInformation, true);
}
