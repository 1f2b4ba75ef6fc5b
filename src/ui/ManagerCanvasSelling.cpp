/*
 * Sells items from the sale grids for coins and repairs gear for coins. The grid cells hold copies
 * of the live stacks, so a sale first finds the live stack behind the open copy, takes units from
 * it, credits the wallet and then redraws the grids. Redrawing also drops the stacks that the sale
 * emptied. The equipment column is different: its cells hold the worn records themselves, and
 * SellItem refuses these. Repair-all takes the payment first and restores durability only when it
 * went through.
 */
#include <algorithm>
#include <climits>
#include <memory>
#include <string>

#include "engine/services/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "itemcells/SlotData.h"
#include "shell/ManagerSound.h"
#include "shell/SoundChannel.h"
#include "state/AssetLookup.h"
#include "state/ItemName.h"
#include "state/NumberText.h"
#include "state/SaturatingInt.h"
#include "ui/ButtonLabel.h"
#include "ui/ManagerCanvas.h"
#include "ui/PlayersLanguage.h"
#include "ui/MenuState.h"
#include "ui/ModuleVisibility.h"
#include "ui/SaleViewState.h"
#include "ui/TextLifeTime.h"
#include "ui/UiTexts.h"
#include "ui/Wallet.h"
#include "world/player/LocalPlayerData.h"

namespace {

using T = UiTexts;

// Null both when there is no MenuState and when no character is selected, so callers test one
// pointer for both cases.
CustomComponents::Character* Selected() {
    MenuState* state = MenuState::instance.get();
    return state ? state->SelectedCharacter().get() : nullptr;
}

// A null definition gives an empty name, so a notice can still be put together.
std::string NameOf(const ItemDataRef& definition) {
    return definition ? ItemName(*definition, PlayersLanguage()) : std::string();
}

// The clip comes as a pointer to member, so it is read only once the sound manager is known to
// exist; callers need no check of their own.
void PlayInterfaceSound(const ManagerSound::Clip ManagerSound::*clip) {
    if (ManagerSound* sound = ManagerSound::instance.get()) sound->PlayEffect(sound->*clip, SoundChannel::kInterface);
}

void ShowNotice(ManagerCanvas& canvas, const std::string& text) {
    TextLifeTime* notice = canvas.CreateFloatingNotice();
    if (engine::Text* widget = notice ? notice->text.get() : nullptr) widget->text = text;
}

// "37/50": what is left of the item's durability and its maximum.
std::string DurabilityLabel(const Item& item) {
    return NumberText::FormatInt(item.durability) + "/" + NumberText::FormatInt(item.config->durability);
}

// One cell of a sale grid: its look, its label and its item.
void PaintCell(engine::GameObject& cell, engine::SpriteHandle look, const std::string& label,
               std::shared_ptr<Item> item) {
    // The slot keeps the pointer it is given: FillSaleGrid passes a fresh copy, the equipment
    // column passes the worn record. A null item empties the slot.
    if (auto* image = cell.GetComponent<engine::Image>()) image->sprite = look;
    if (engine::Text* text = ButtonLabel(&cell)) text->text = label;
    if (auto* slot = cell.GetComponent<SlotData>()) slot->loot = std::move(item);
}

// The live list without its emptied stacks (the same records, in their order).
std::shared_ptr<ItemList> WithoutEmptied(const std::shared_ptr<ItemList>& list) {
    // The result is a new list and never null, even for a null input, which lets the loaders
    // dereference it straight away. The old list object is left as it was for anyone still holding
    // it.
    auto kept = std::make_shared<ItemList>();
    if (list)
        for (const auto& stack : *list)
            if (stack && stack->count > 0) kept->push_back(stack);
    return kept;
}

// Decides the look of an empty cell and whether a label may show durability instead of a count.
enum class SaleView { Main, Resource };

// Fills the sale grid from one inventory: cells up to `capacity` shown, each stack as a copy.
void FillSaleGrid(ManagerCanvas& canvas, const ItemList& stacks, int capacity, SaleView view) {
    // Runs over the cells rather than the stacks, so every existing cell is repainted and nothing
    // stays from an earlier fill. Stacks beyond the last cell are not drawn.
    for (size_t i = 0; i < canvas.cellsSaleInventory.size(); ++i) {
        engine::GameObject* cell = canvas.cellsSaleInventory[i].get();
        if (!cell) continue;
        SlotData* slot = cell->GetComponent<SlotData>();
        const engine::SpriteHandle empty =
            view == SaleView::Main ? canvas.emptyCellLoot : (slot ? slot->filledCellLoot : engine::SpriteHandle{});
        // With a capacity of 20, cells 0 to 19 are shown and the rest hidden; a capacity of 0
        // hides them all. Hidden cells are still painted below.
        cell->SetActive(static_cast<long long>(i) < capacity);
        const Item* stack = i < stacks.size() ? stacks[i].get() : nullptr;
        if (!stack || !stack->config) {
            PaintCell(*cell, empty, "", nullptr);
            continue;
        }
        const ItemData& definition = *stack->config;
        // In the main view an item that does not stack shows its durability, such as "37/50", and
        // a stackable one its count. The resource view shows the count in both cases.
        const std::string label = view == SaleView::Resource || definition.stack > 1
                                      ? NumberText::FormatInt(stack->count)
                                      : DurabilityLabel(*stack);
        // The copy keeps the window's item apart from the live stack. SellItem therefore has to
        // lower both counts, and it tells worn items from inventory items by comparing pointers.
        PaintCell(*cell, SpriteNamed(definition.prefabItemIcon2D), label,
                  std::make_shared<Item>(stack->config, stack->count, stack->durability));
    }
}

// The first stack of `list` that the window's item copies: the same definition and count. A stack
// with nothing left is never sold.
Item* StackSold(const std::shared_ptr<ItemList>& list, const Item& shown) {
    // Definitions are compared by pointer and counts by value. When two stacks agree in both, the
    // first in list order is taken.
    if (!list) return nullptr;
    for (const auto& stack : *list)
        if (stack && stack->config == shown.config && stack->count == shown.count && stack->count > 0)
            return stack.get();
    return nullptr;
}

// Credits `units` of the definition's sale price; rubies and other coins bring nothing.
void CreditSale(std::vector<Coin>& coins, const ItemData& definition, int units) {
    for (const Price& price : definition.salePrice) {
        const auto entry = WalletEntryOf(price.coinType);
        // A coin without a wallet entry, or with an entry past the end of the wallet, is skipped
        // and the remaining prices are still credited.
        if (!entry || *entry >= coins.size()) continue;
        // Multiplied in 64 bits and then clamped, so a large stack cannot wrap around in int. For
        // example, a price of 3 silver for 40 units adds 120 to the silver entry.
        const long long amount = static_cast<long long>(price.coinCount) * units;
        coins[*entry].AddCount(static_cast<int>(std::clamp<long long>(amount, INT_MIN, INT_MAX)));
    }
}

// Repair-all with `price`: paid and announced, or refused silently.
bool PayRepair(ManagerCanvas& canvas, const CoinPrice& price) {
    // Payment comes before the notice and the sound. On false nothing was announced, and the
    // callers leave durability as it is.
    if (!PayBreakingCoins(canvas.Coins, price)) return false;
    canvas.ShowRepairNotice(price);
    PlayInterfaceSound(&ManagerSound::repairItems);
    return true;
}

}  // namespace

void ManagerCanvas::LoadInventoryMainSale() {
    LocalPlayerData* live = LocalPlayerData::instance.get();
    const CustomComponents::Character* character = Selected();
    // The emptied stacks go before the grid is filled, so the remaining ones move up and leave no
    // gaps. This replaces the list pointer in the live data.
    if (live) live->inventoryMain = WithoutEmptied(live->inventoryMain);
    // Without a selected character the capacity is 0, which hides the whole grid.
    FillSaleGrid(*this, live ? *live->inventoryMain : ItemList{}, character ? character->inventoryMainCount : 0,
                 SaleView::Main);
    LoadInventoryEquipmentSale();
}

// Unlike the main loader, this one does not refresh the equipment column, so SellItem does that
// itself after a resource sale.
void ManagerCanvas::LoadInventoryResourceSale() {
    LocalPlayerData* live = LocalPlayerData::instance.get();
    const CustomComponents::Character* character = Selected();
    if (live) live->inventoryResource = WithoutEmptied(live->inventoryResource);
    FillSaleGrid(*this, live ? *live->inventoryResource : ItemList{},
                 character ? character->inventoryResourceCount : 0, SaleView::Resource);
}

void ManagerCanvas::LoadInventoryEquipmentSale() {
    // All cells are cleared before any is filled; otherwise an item no longer worn would keep its
    // icon and its loot in the column.
    for (const auto& handle : cellsSaleEquipment)
        if (engine::GameObject* cell = handle.get()) {
            const SlotData* slot = cell->GetComponent<SlotData>();
            PaintCell(*cell, slot ? slot->filledCellLoot : engine::SpriteHandle{}, "", nullptr);
        }
    const CustomComponents::Character* character = Selected();
    if (!character || !character->inventoryEquip) return;
    // When two items share a slot kind the later one shows.
    for (const auto& item : *character->inventoryEquip) {
        if (!item || !item->config) continue;
        for (const auto& handle : cellsSaleEquipment) {
            engine::GameObject* cell = handle.get();
            const SlotData* slot = cell ? cell->GetComponent<SlotData>() : nullptr;
            if (!slot || slot->type != item->config->typeSlot) continue;
            // The cell receives the worn record, not a copy. Changes to its durability thus reach
            // the cell's item, but the label changes only on the next load.
            PaintCell(*cell, SpriteNamed(item->config->prefabItemIcon2D), DurabilityLabel(*item), item);
        }
    }
}

void ManagerCanvas::SellItem(bool whole) {
    LocalPlayerData* live = LocalPlayerData::instance.get();
    const std::shared_ptr<Item> shown = OpenItem;
    const Backpack storage = shown && shown->config ? shown->config->backpackStorage : Backpack::Main;

    // An equipped item is sold only from the inventories; the window of the equipment column offers
    // no sale, as the worn record itself would be emptied with the inventory's stack.
    const SlotData* from = OpenSlot.get();
    // Two tests mark an item as worn: the open slot is a cell of the equipment column, or the open
    // item is the same object as a worn record. The second works because the inventory grids hold
    // copies, which never equal a worn record.
    bool equipped = false;
    for (const auto& cell : cellsSaleEquipment) equipped = equipped || (from && cell.get() == from->gameObject());
    if (const CustomComponents::Character* character = Selected(); character && character->inventoryEquip)
        for (const auto& item : *character->inventoryEquip) equipped = equipped || (shown && item == shown);

    // From the main list, or else from the resource list; never both.
    Item* stack = nullptr;
    // A starting choice taken from the item's definition. It decides which view is redrawn when no
    // stack is found; a found stack overrides it with the list it came from.
    SaleView soldFrom = storage == Backpack::Main ? SaleView::Main : SaleView::Resource;
    if (shown && shown->config && live && !equipped) {
        if ((stack = StackSold(live->inventoryMain, *shown))) {
            soldFrom = SaleView::Main;
        } else if ((stack = StackSold(live->inventoryResource, *shown))) {
            soldFrom = SaleView::Resource;
        }
    }
    // With no matching stack, neither the wallet nor any count changes; the window still closes
    // and the views are redrawn.
    if (stack) {
        // The units are read before the count is lowered. Selling a whole stack of 12 gives 12
        // units and a count of 0; in the reverse order it would credit nothing.
        const int units = whole ? stack->count : 1;
        stack->count = whole ? 0 : stack->count - 1;
        // The window's copy follows the live stack, for example both from 12 to 11. StackSold
        // compares counts, so a further sale from the same open item still finds its stack.
        shown->count = whole ? 0 : SaturatingSub(shown->count, 1);
        CreditSale(Coins, *shown->config, units);
        ShowNotice(*this, std::string(T::kSaleNoticeSign) + NumberText::FormatInt(units) + " " + NameOf(shown->config));
    }

    PlayInterfaceSound(whole ? &ManagerSound::saleItems : &ManagerSound::saleItem);
    SetModuleShown(ItemInformationSale, false);
    // The view of the list the sale took from (the main view already refills the equipment column).
    if (soldFrom == SaleView::Main) {
        LoadInventoryMainSale();
    } else {
        LoadInventoryResourceSale();
        LoadInventoryEquipmentSale();
    }
    LoadMyCoins();
}

void ManagerCanvas::ShowRepairNotice(const CoinPrice& price) {
    // A wallet too short for an entry gives an empty coin name. The three amounts are written in
    // any case, zeros included.
    const auto coinName = [this](size_t entry) {
        return entry < Coins.size() ? NameOf(Coins[entry].Config) : std::string();
    };
    ShowNotice(*this, std::string(T::kSaleNoticeSign) + NumberText::FormatInt(price.gold) + " " +
                          coinName(WalletIndex::kGold) + " " + NumberText::FormatInt(price.silver) + " " +
                          coinName(WalletIndex::kSilver) + " " + NumberText::FormatInt(price.bronze) + " " +
                          coinName(WalletIndex::kBronze));
}

void ManagerCanvas::SellOneItem() { SellItem(false); }

void ManagerCanvas::SellAllItem() { SellItem(true); }

void ManagerCanvas::RapairAllEquipment() {
    SaleViewState* state = SaleViewState::instance.get();
    if (state && PayRepair(*this, state->RepairPriceAllEquip())) {
        // Worn durability is kept in two places, the live equipment slots and the character's worn
        // list. Both are restored so that they agree; the column below is drawn from the second.
        if (LocalPlayerData* live = LocalPlayerData::instance.get())
            for (const auto& slot : live->inventoryEquipment)
                if (slot && slot->item) slot->durability = slot->item->durability;
        if (const CustomComponents::Character* character = Selected(); character && character->inventoryEquip)
            for (const auto& item : *character->inventoryEquip)
                if (item && item->config) item->durability = item->config->durability;
    }
    LoadInventoryEquipmentSale();
}

void ManagerCanvas::RapairAllInventory() {
    SaleViewState* state = SaleViewState::instance.get();
    LocalPlayerData* live = LocalPlayerData::instance.get();
    if (state && PayRepair(*this, state->RepairPriceAllInventory()) && live && live->inventoryMain)
        for (const auto& item : *live->inventoryMain)
            if (item && item->config) item->durability = item->config->durability;
    // Drawn again whether or not the repair was paid. The fresh copies carry the restored
    // durability into the cells and their labels.
    LoadInventoryMainSale();
}

void ManagerCanvas::ChangeRepairSingleMode() {
    // FlagRepairSingle() returns a reference, so the assignment changes the state itself.
    if (SaleViewState* state = SaleViewState::instance.get())
        state->FlagRepairSingle() = !state->FlagRepairSingle();
    else
        engine::Log::Warn("single repair: no game state to switch");
}
