#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "engine/time/WaitForSecondsRealtime.h"
#include "itemcells/SlotData.h"
#include "shell/ManagerSound.h"
#include "shell/SoundChannel.h"
#include "state/AssetLookup.h"
#include "state/ItemData.h"
#include "ui/InventoryCells.h"
#include "ui/ManagerCanvas.h"
#include "ui/MenuState.h"
#include "ui/ModuleVisibility.h"
#include "ui/PlayersLanguage.h"
#include "ui/TutorialStep.h"
#include "world/appearance/FleshDrop.h"
#include "world/interaction/LootDetector.h"
#include "world/player/LocalPlayerData.h"
#include "world/player/LocalPlayerMovement.h"

using namespace inventory_cells;

namespace {

constexpr int kTutorialOpenInventory = 1;
constexpr int kTutorialEquip = 3;
constexpr int kTutorialQuickSlot = 5;
constexpr float kTakeAllStep = 0.15f;

void RefreshInventoryRecord() {
    if (MenuState* data = MenuState::instance.get()) data->RefreshMyInventory();
}

void RefreshLook() {
    LocalPlayerMovement* player = LocalPlayerMovement::instance.get();
    if (FleshDrop* flesh = player ? player->flesh.get() : nullptr) flesh->LocalRefreshSet();
}

// The live stack an inventory-grid cell shows: its own index in the list the grid was drawn from,
// still holding what the cell's copy shows. None for a stale or foreign cell.
struct GridStack {
    std::shared_ptr<ItemList> list;
    size_t index = 0;
};

std::optional<GridStack> StackOfCell(const ManagerCanvas& canvas, const SlotData* cell, const Item* shown) {
    LocalPlayerData* live = LocalPlayerData::instance.get();
    const std::shared_ptr<ItemList>& list = canvas.inventoryGridList;
    if (!live || !cell || !shown || !shown->config || !list) return std::nullopt;
    // The grid's list must still be one of the live inventories.
    if (list != live->inventoryMain && list != live->inventoryResource) return std::nullopt;
    const bool onGrid = std::any_of(canvas.cellsInventory.begin(), canvas.cellsInventory.end(),
                                    [cell](const auto& object) { return object.get() == cell->gameObject(); });
    if (!onGrid || cell->slotIndex < 0 || static_cast<size_t>(cell->slotIndex) >= list->size()) return std::nullopt;
    const auto& stack = (*list)[static_cast<size_t>(cell->slotIndex)];
    if (!stack || !SameStack(*stack, *shown)) return std::nullopt;
    return GridStack{list, static_cast<size_t>(cell->slotIndex)};
}

// The slots of `entries` whose cell kind is `kind`: the first free one, else the first at all.
template <typename Entry>
Entry* SlotFor(const std::vector<std::shared_ptr<Entry>>& entries, ItemTagEquip kind) {
    Entry* first = nullptr;
    for (const auto& entry : entries) {
        SlotData* cell = entry ? CellOf(entry->slot) : nullptr;
        if (!cell || cell->type != kind) continue;
        if (!entry->item) return entry.get();
        if (!first) first = entry.get();
    }
    return first;
}

void PutOnSlot(const engine::Ref<engine::GameObject>& slot, const std::shared_ptr<Item>& item) {
    if (SlotData* cell = CellOf(slot)) cell->loot = item;
}

// The inventory grid with the main or the resource inventory, then the wallet and both columns. The
// main view shows the common empty look and wear, the resource view each cell's own look and counts.
void DrawGrid(ManagerCanvas& canvas, bool resourceView) {
    LocalPlayerData* live = LocalPlayerData::instance.get();
    const CustomComponents::Character* character = Selected();
    if (live && character) {
        std::shared_ptr<ItemList>& list = resourceView ? live->inventoryResource : live->inventoryMain;
        DropEmptied(list);
        canvas.inventoryGridList = list;
        DrawStacks(canvas.cellsInventory, *list,
                   resourceView ? character->inventoryResourceCount : character->inventoryMainCount,
                   resourceView ? nullptr : &canvas.emptyCellLoot, resourceView ? CountLabel : MainViewLabel);
    }
    canvas.LoadMyCoins();
    canvas.LoadInventoryEquipmentment();
    canvas.LoadInventoryConsumable();
}

}  // namespace

void ManagerCanvas::ShowInventoryModule() {
    StartRoutine(LoadInventory());
    SetModuleShown(moduleInventory, true);
    SetModuleShown(ItemInformation, false);
    SetModuleShown(moduleTakeLoot, false);
    SetModuleShown(moduleController, false);
    SetModuleShown(moduleStatus, false);
    if (ManagerSound* sound = ManagerSound::instance.get())
        sound->PlayEffect(sound->openInventory, SoundChannel::kInterface);
    AdvanceTutorialAt(kTutorialOpenInventory);
}

engine::Routine ManagerCanvas::LoadInventory() {
    co_await engine::WaitForSecondsRealtime(0);
    LoadInventoryMain();
}

void ManagerCanvas::LoadInventoryMain() { DrawGrid(*this, false); }

void ManagerCanvas::LoadInventoryResource() { DrawGrid(*this, true); }

void ManagerCanvas::LoadInventoryEquipmentment() {
    LocalPlayerData* live = LocalPlayerData::instance.get();
    if (!live) return;
    for (const auto& entry : live->inventoryEquipment) {
        SlotData* cell = entry ? CellOf(entry->slot) : nullptr;
        if (!cell) continue;
        SetLook(*cell, cell->filledCellLoot);
        if (!entry->item) continue;
        cell->loot = std::make_shared<Item>(entry->item, 1, entry->durability);
        SetIcon(*cell, *cell->loot);
    }
}

void ManagerCanvas::LoadInventoryConsumable() {
    LocalPlayerData* live = LocalPlayerData::instance.get();
    if (!live) return;
    for (const auto& entry : live->inventorySupport) {
        SlotData* cell = entry ? CellOf(entry->slot) : nullptr;
        if (!cell) continue;
        ShowQuickSlot(*cell, *entry);
    }
}

void ManagerCanvas::EquipmentItem() {
    LocalPlayerData* live = LocalPlayerData::instance.get();
    const std::optional<GridStack> stack = StackOfCell(*this, OpenSlot.get(), OpenItem.get());
    if (!live || !stack) return;

    if (InventoryEquipment* slot = SlotFor(live->inventoryEquipment, OpenItem->config->typeSlot)) {
        std::shared_ptr<Item> worn;
        if (slot->item) worn = std::make_shared<Item>(slot->item, 1, slot->durability);
        PutOnSlot(slot->slot, OpenItem);
        slot->item = OpenItem->config;
        slot->durability = OpenItem->durability;
        // The tapped stack leaves first, so that the item taken off cannot top it up and vanish with it.
        // A slot wears one: of a stack of several pieces, the others stay.
        Item& tapped = *(*stack->list)[stack->index];
        if (tapped.count > 1)
            tapped.count -= 1;
        else
            stack->list->erase(stack->list->begin() + static_cast<std::ptrdiff_t>(stack->index));
        if (worn) live->AddNewLoot(*worn, false);
        OpenSlot->loot.reset();
        OpenItem.reset();
        OpenSlot = nullptr;
        SetModuleShown(ItemInformation, false);
    }
    LoadInventoryMain();
    RefreshInventoryRecord();
    RefreshLook();
    AdvanceTutorialAt(kTutorialEquip);
}

void ManagerCanvas::EquipmentConsumable() {
    AdvanceTutorialAt(kTutorialQuickSlot);
    LocalPlayerData* live = LocalPlayerData::instance.get();
    const std::optional<GridStack> stack = StackOfCell(*this, OpenSlot.get(), OpenItem.get());
    if (!live || !stack) return;

    if (InventorySupport* slot = SlotFor(live->inventorySupport, OpenItem->config->typeSlot)) {
        std::shared_ptr<Item> displaced;
        if (slot->item) displaced = std::make_shared<Item>(slot->item, slot->count);
        PutOnSlot(slot->slot, OpenItem);
        slot->item = OpenItem->config;
        slot->count = OpenItem->count;
        // The tapped stack leaves first: the displaced stack returning may top up a stack of its kind,
        // and must not top up the one that goes.
        stack->list->erase(stack->list->begin() + static_cast<std::ptrdiff_t>(stack->index));
        if (displaced) live->AddNewLoot(*displaced, false);
        OpenSlot->loot.reset();
        OpenItem.reset();
        OpenSlot = nullptr;
        SetModuleShown(ItemInformation, false);
    }
    LoadInventoryMain();
}

void ManagerCanvas::UnEquipmentItem() {
    LocalPlayerData* live = LocalPlayerData::instance.get();
    SlotData* tapped = OpenSlot.get();
    if (!live || !tapped || !OpenItem || !OpenItem->config || !tapped->loot) return;
    if (!live->CanAdd(*OpenItem)) {
        ShowMessageTakeLootFail();
        return;
    }

    // The entry the tapped cell shows is emptied: its own cell, still holding the cell's item.
    const engine::GameObject* cellObject = tapped->gameObject();
    const Item& shown = *tapped->loot;
    bool emptied = false;
    if (tapped->type == ItemTagEquip::Consumable) {
        for (const auto& entry : live->inventorySupport) {
            if (!entry || entry->slot.get() != cellObject || entry->item != shown.config || entry->count != shown.count)
                continue;
            entry->item.reset();
            entry->count = 0;
            emptied = true;
            break;
        }
    } else {
        for (const auto& entry : live->inventoryEquipment) {
            if (!entry || entry->slot.get() != cellObject || entry->item != shown.config) continue;
            // It comes off with the wear it has now.
            OpenItem->durability = entry->durability;
            entry->item.reset();
            emptied = true;
            break;
        }
    }
    if (!emptied) return;

    live->AddNewLoot(*OpenItem, false);
    tapped->loot.reset();
    SetModuleShown(ItemInformation, false);
    OpenItem.reset();
    OpenSlot = nullptr;
    LoadInventoryMain();
    RefreshInventoryRecord();
    RefreshLook();
}

void ManagerCanvas::ShowModulePreRemoveItem() {
    const SlotData* cell = OpenSlot.get();
    if (!cell || !cell->loot || !cell->loot->config) return;
    SetModuleShown(panelDeleteItem, true);
    const Item& item = *cell->loot;
    if (const auto name = InPlayersLanguage(item.config->nameEn, item.config->nameRu))
        if (engine::Text* text = delete_item_name_text.get())
            text->text = std::string(*name) + " x" + std::to_string(item.count);
    if (engine::Image* icon = delete_item_icon.get()) icon->sprite = SpriteNamed(item.config->prefabItemIcon2D);
}

void ManagerCanvas::RemoveItem() {
    LocalPlayerData* live = LocalPlayerData::instance.get();
    const SlotData* cell = OpenSlot.get();
    if (live && cell && cell->loot && cell->loot->config) {
        const Item& shown = *cell->loot;
        // Universal items are kept in the main inventory.
        const bool resource = shown.config->backpackStorage == Backpack::Resource;
        const ItemList& list = resource ? *live->inventoryResource : *live->inventoryMain;
        // The durability tells apart the tapped one of items of one kind and count.
        const auto found = std::find_if(list.begin(), list.end(),
                                        [&shown](const auto& stack) { return stack && SameStack(*stack, shown); });
        if (found != list.end()) {
            (*found)->config = nullptr;
            (*found)->count = 0;
            if (resource)
                LoadInventoryResource();
            else
                LoadInventoryMain();
        }
    }
    RefreshInventoryRecord();
    SetModuleShown(panelDeleteItem, false);
    SetModuleShown(ItemInformation, false);
}

void ManagerCanvas::TakeAll() { StartRoutine(TakeAllItemsInSlots()); }

engine::Routine ManagerCanvas::TakeAllItemsInSlots() {
    const engine::Ref<LootDetector> detector = LootDetector::instance;
    if (!detector) co_return;
    const engine::Ref<engine::GameObject> container = detector->interactiveTarget;
    const std::vector<engine::Ref<engine::GameObject>> cells = detector->Slots;
    for (const auto& object : cells) {
        co_await engine::WaitForSecondsRealtime(kTakeAllStep);
        // Walking away, or on to another container, ends it: the cells would no longer show this one.
        if (!ModuleShown(moduleTakeLoot) || !detector || !container ||
            detector->interactiveTarget.get() != container.get())
            co_return;
        if (SlotData* cell = CellOf(object)) cell->TakeLoot();
    }
}
