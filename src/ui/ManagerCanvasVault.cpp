/*
 * Draws the vault screen, sells further vault cells for rubies and moves stacks between the
 * inventory and the vault. Vault cells share their pointers with the character's vault list, so
 * taking a stack out finds it by identity; putting one in searches the live inventory for a stack
 * matching the open item. Each completed purchase or transfer ends by redrawing the screen from
 * the lists.
 */
#include <algorithm>
#include <memory>
#include <string>

#include "itemcells/SlotData.h"
#include "state/ItemData.h"
#include "ui/InventoryCells.h"
#include "ui/ManagerCanvas.h"
#include "ui/Wallet.h"
#include "ui/ModuleVisibility.h"
#include "world/player/LocalPlayerData.h"

using namespace inventory_cells;

namespace {

constexpr int kFirstCellPrice = 350;
constexpr int kPriceStep = 75;

// Each cell bought raises the price by one step: the first costs 350, and after two purchases the
// next costs 350 + 75 * 2 = 500.
int NextCellPrice(const CustomComponents::Character& character) {
    return kFirstCellPrice + kPriceStep * character.buyedVault;
}

void ShowLabel(const SlotData& cell, bool shown) {
    if (engine::Text* label = LabelOf(cell)) label->gameObject()->SetActive(shown);
}

void ShowPriceMark(const SlotData& cell, bool shown) {
    if (engine::GameObject* mark = cell.rubies_icon.get()) mark->SetActive(shown);
}

// The vault's usable cells: never more than the grid holds.
size_t UsableVaultCells(const CustomComponents::Character& character, size_t gridCells) {
    // Compared in 64 bits before the cast, so a negative count becomes 0 and not a huge size. With
    // a grid of 48 cells, a count of 60 gives 48.
    return static_cast<size_t>(std::clamp<long long>(character.vaultCount, 0, static_cast<long long>(gridCells)));
}

// The first stack of `list` that the vault window's copy shows.
std::shared_ptr<Item> StackShown(const ItemList& list, const Item& shown) {
    // Returns the live record itself, not a copy, so the caller can empty it; null when nothing
    // matches.
    const auto found =
        std::find_if(list.begin(), list.end(), [&shown](const auto& stack) { return stack && SameStack(*stack, shown); });
    return found == list.end() ? nullptr : *found;
}

// Null entries and entries without a definition take up no room in this count.
size_t HeldEntries(const ItemList& vault) {
    return static_cast<size_t>(
        std::count_if(vault.begin(), vault.end(), [](const auto& entry) { return entry && entry->config; }));
}

// The vault screen in its four passes: the inventory column (main or resource view), the vault's
// cells with the buy cell, the vault's entries, the quick-slot column.
void DrawVault(ManagerCanvas& canvas, bool resourceView) {
    LocalPlayerData* live = LocalPlayerData::instance.get();
    const CustomComponents::Character* character = Selected();
    if (!live || !character) return;
    // Both views show as many cells as the main inventory's capacity.
    std::shared_ptr<ItemList>& shown = resourceView ? live->inventoryResource : live->inventoryMain;
    // `shown` refers to the live data's own pointer, not to a copy of it.
    DropEmptied(shown);
    DrawStacks(canvas.cellsVaultInventory, *shown, character->inventoryMainCount, &canvas.emptyCellLoot,
               resourceView ? VaultResourceLabel : MainViewLabel);

    // The usable cells, the buy cell after them, and no more.
    const auto& storage = canvas.cellsVaultStorage;
    const size_t usable = UsableVaultCells(*character, storage.size());
    // With 10 usable cells, cells 0 to 9 are storage, cell 10 is the buy cell and the rest are
    // hidden. When the whole grid is usable, no index reaches `usable` and no buy cell appears.
    for (size_t i = 0; i < storage.size(); ++i) {
        SlotData* cell = CellOf(storage[i]);
        if (!cell) continue;
        // Cleared in hidden cells too, so that no stack from an earlier draw stays behind in them.
        cell->loot.reset();
        SetLabel(*cell, "");
        ShowLabel(*cell, false);
        const bool buyCell = i == usable;
        ShowPriceMark(*cell, buyCell);
        cell->gameObject()->SetActive(i <= usable);
        if (i > usable) continue;
        SetLook(*cell, canvas.emptyCellLoot);
        if (buyCell)
            if (engine::Text* price = cell->rubies_cost.get()) price->text = std::to_string(NextCellPrice(*character));
    }

    const ItemList& vault = *character->inventoryVault;
    // Entries past the usable cells are not drawn but stay in the list.
    for (size_t j = 0; j < vault.size() && j < usable; ++j) {
        SlotData* cell = CellOf(storage[j]);
        if (!cell || !vault[j]) continue;
        // The cell shares the list's pointer. TransferFromVaultToInventory depends on this when it
        // looks for the open item.
        cell->loot = vault[j];
        SetIcon(*cell, *vault[j]);
        SetLabel(*cell, VaultLabel(*vault[j]));
        ShowLabel(*cell, true);
    }

    const auto& quick = canvas.cellsVaultConsumable;
    for (size_t k = 0; k < live->inventorySupport.size() && k < quick.size(); ++k) {
        SlotData* cell = CellOf(quick[k]);
        const auto& entry = live->inventorySupport[k];
        if (cell && entry) ShowQuickSlot(*cell, *entry);
    }
}

}  // namespace

// Switches the modules only; the cells are filled by the two load methods.
void ManagerCanvas::ShowInventoryVault() {
    SetModuleShown(moduleInventoryVault, true);
    SetModuleShown(moduleController, false);
    SetModuleShown(moduleStatus, false);
}

void ManagerCanvas::LoadInventoryVault() { DrawVault(*this, false); }

void ManagerCanvas::LoadInventoryVaultResource() { DrawVault(*this, true); }

void ManagerCanvas::BuyCellVault() {
    CustomComponents::Character* character = Selected();
    if (!character) return;
    // With every cell of the grid usable there is no cell left to sell.
    if (character->vaultCount < 0 || static_cast<size_t>(character->vaultCount) >= cellsVaultStorage.size()) return;
    const int price = NextCellPrice(*character);
    // A failed payment leaves both counters and the panel untouched.
    if (!PayRubies(Coins, price)) return;
    // The two counters rise together: this one sets the next price, the other opens the cell.
    character->buyedVault += 1;
    character->vaultCount += 1;
    SetModuleShown(panelBuyCellVault, false);
    LoadInventoryVault();
}

void ManagerCanvas::TransferFromVaultToInventory() {
    LocalPlayerData* live = LocalPlayerData::instance.get();
    CustomComponents::Character* character = Selected();
    if (!live || !character || !OpenItem || !OpenItem->config) return;
    ItemList& vault = *character->inventoryVault;
    // The open item must be the vault's own record. An item opened from elsewhere, or already
    // taken out, ends here, which prevents it from being added twice.
    if (std::find(vault.begin(), vault.end(), OpenItem) == vault.end()) return;
    // Room is checked before either side changes, so a refusal leaves the stack in the vault.
    if (!live->CanAdd(*OpenItem)) {
        ShowMessageTakeLootFail();
        return;
    }
    live->AddNewLoot(*OpenItem, false);
    auto rest = std::make_shared<ItemList>();
    for (const auto& entry : vault)
        if (entry && entry != OpenItem && entry->count > 0) rest->push_back(entry);
    // Replaces the list that `vault` refers to, so the reference must not be used after this line.
    character->inventoryVault = rest;
    SetModuleShown(ItemInformationVault, false);
    LoadInventoryVault();
}

void ManagerCanvas::TransferFromInventoryToVault() {
    LocalPlayerData* live = LocalPlayerData::instance.get();
    CustomComponents::Character* character = Selected();
    if (!live || !character || !OpenItem || !OpenItem->config) return;
    const Backpack storage = OpenItem->config->backpackStorage;
    // Universal items do not go into the vault.
    if (storage == Backpack::Universal) return;
    const bool resource = storage == Backpack::Resource;
    const size_t held = resource ? live->inventoryResource->size() : live->inventoryMain->size();
    const int capacity = resource ? character->inventoryResourceCount : character->inventoryMainCount;
    if (static_cast<long long>(held) > capacity) return;

    const bool vaultFull = HeldEntries(*character->inventoryVault) >=
                           UsableVaultCells(*character, cellsVaultStorage.size());
    // The main list is searched first, then the resource list, and the first match ends the
    // method.
    for (const bool fromResource : {false, true}) {
        std::shared_ptr<ItemList>& list = fromResource ? live->inventoryResource : live->inventoryMain;
        const std::shared_ptr<Item> stack = StackShown(*list, *OpenItem);
        if (!stack) continue;
        // The full vault is tested only once a stack is found; the window then stays open and
        // nothing has moved.
        if (vaultFull) return;
        // The open item goes into the vault while the live record is emptied below. The two must
        // be separate objects, or the vault's entry would be emptied as well.
        character->inventoryVault->push_back(OpenItem);
        stack->config = nullptr;
        stack->count = 0;
        // `list` refers to the live pointer, so this updates the live data; the next line gives
        // the character the same list, keeping the two in step.
        list = WithoutEmptied(*list);
        (fromResource ? character->inventoryResource : character->inventoryMain) = list;
        if (fromResource)
            LoadInventoryVaultResource();
        else
            LoadInventoryVault();
        SetModuleShown(ItemInformationVault, false);
        return;
    }
    // Reached when neither list holds the stack: the window closes and nothing moves.
    SetModuleShown(ItemInformationVault, false);
}
