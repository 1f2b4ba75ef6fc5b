/*
 * Draws item stacks into grid cells and tidies the lists behind them. DrawStacks and ShowQuickSlot
 * put a new Item into each cell they fill, so a cell holds a snapshot that does not follow later
 * changes of the stack's count. The label functions from CountLabel to VaultResourceLabel share
 * one signature, so a caller can hand any of them to DrawStacks as its rule.
 */
#include "ui/InventoryCells.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "itemcells/SlotData.h"
#include "state/AssetLookup.h"
#include "state/ItemData.h"
#include "ui/ButtonLabel.h"
#include "ui/MenuState.h"

namespace inventory_cells {

CustomComponents::Character* Selected() {
    MenuState* data = MenuState::instance.get();
    return data ? data->SelectedCharacter().get() : nullptr;
}

SlotData* CellOf(const engine::Ref<engine::GameObject>& object) {
    engine::GameObject* cell = object.get();
    return cell ? cell->GetComponent<SlotData>() : nullptr;
}

engine::Text* LabelOf(const SlotData& cell) { return ButtonLabel(cell.gameObject()); }

void SetLabel(const SlotData& cell, const std::string& text) {
    if (engine::Text* label = LabelOf(cell)) label->text = text;
}

void SetLook(const SlotData& cell, const engine::SpriteHandle& sprite) {
    if (auto* image = cell.gameObject()->GetComponent<engine::Image>()) image->sprite = sprite;
}

void SetIcon(const SlotData& cell, const Item& item) {
    // An item without a definition leaves the sprite as it was, which is why the base look is set
    // before the icon.
    if (item.config) SetLook(cell, SpriteNamed(item.config->prefabItemIcon2D));
}

std::shared_ptr<ItemList> WithoutEmptied(const ItemList& list) {
    auto kept = std::make_shared<ItemList>();
    for (const auto& stack : list)
        if (stack && stack->count > 0) kept->push_back(stack);
    return kept;
}

void DropEmptied(std::shared_ptr<ItemList>& list) {
    if (!list) {
        list = std::make_shared<ItemList>();
        return;
    }
    const bool emptied =
        std::any_of(list->begin(), list->end(), [](const auto& stack) { return !stack || stack->count <= 0; });
    // After a rebuild only this pointer sees the new list; other holders keep the old one with its
    // emptied stacks.
    if (emptied) list = WithoutEmptied(*list);
}

bool SameStack(const Item& a, const Item& b) {
    return a.config == b.config && a.count == b.count && a.durability == b.durability;
}

std::string CountLabel(const Item& item) { return std::to_string(item.count); }

std::string WearLabel(const Item& item) {
    // Without a definition the maximum reads 0, so a durability of 37 gives "37/0".
    const int maximum = item.config ? item.config->durability : 0;
    return std::to_string(item.durability) + "/" + std::to_string(maximum);
}

std::string MainViewLabel(const Item& item) {
    // A stack limit of 20 and a count of 5 give "5"; a limit of 1 gives the wear, even for items
    // that are not equipment.
    return item.config && item.config->stack > 1 ? CountLabel(item) : WearLabel(item);
}

std::string VaultLabel(const Item& item) {
    return item.config && item.config->typeItem == ItemType::Equipment ? WearLabel(item) : CountLabel(item);
}

std::string VaultResourceLabel(const Item& item) {
    return item.config && item.config->stack > 1 ? CountLabel(item) : VaultLabel(item);
}

void DrawStacks(const std::vector<engine::Ref<engine::GameObject>>& cells, const ItemList& list, int capacity,
                const engine::SpriteHandle* usableLook, LabelRule label) {
    for (size_t i = 0; i < cells.size(); ++i) {
        SlotData* cell = CellOf(cells[i]);
        if (!cell) continue;
        // The cast keeps the comparison signed: against an unsigned index, a capacity of -1 would
        // turn into a huge number and make every cell usable.
        const bool usable = static_cast<int>(i) < capacity;
        cell->gameObject()->SetActive(usable);
        if (usable) SetLook(*cell, usableLook ? *usableLook : cell->filledCellLoot);
        // Cleared before the list is consulted, so a cell past its end does not keep the item of
        // the previous draw.
        cell->loot.reset();
        // With 30 cells, capacity 20 and 25 stacks, cells 20 to 24 are filled though hidden and
        // cells 25 to 29 are emptied. A null entry counts as an empty cell.
        const Item* stack = i < list.size() ? list[i].get() : nullptr;
        if (!stack) {
            SetLabel(*cell, "");
            continue;
        }
        cell->loot = std::make_shared<Item>(stack->config, stack->count, stack->durability);
        SetIcon(*cell, *stack);
        SetLabel(*cell, label(*stack));
    }
}

void ShowQuickSlot(SlotData& cell, const InventorySupport& entry) {
    SetLook(cell, cell.filledCellLoot);
    SetLabel(cell, "");
    cell.loot.reset();
    if (!entry.item) return;
    // Only the definition and count are passed on; unlike in DrawStacks, no durability is copied.
    cell.loot = std::make_shared<Item>(entry.item, entry.count);
    SetIcon(cell, *cell.loot);
    if (entry.count > 0) SetLabel(cell, std::to_string(entry.count));
}

}  // namespace inventory_cells
