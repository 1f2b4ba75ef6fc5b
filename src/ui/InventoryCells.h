#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "state/Character.h"
#include "state/InventorySupport.h"
#include "state/Item.h"

class SlotData;

// What the item grids of the inventory and vault screens share: finding a cell, its look and label,
// and drawing a list of stacks into a grid.
namespace inventory_cells {

// The character in play; none before one is selected.
CustomComponents::Character* Selected();

SlotData* CellOf(const engine::Ref<engine::GameObject>& object);
// The cell's label: the text widget of its first child.
engine::Text* LabelOf(const SlotData& cell);
void SetLabel(const SlotData& cell, const std::string& text);
void SetLook(const SlotData& cell, const engine::SpriteHandle& sprite);
// The item's icon on the cell.
void SetIcon(const SlotData& cell, const Item& item);

// A new list of the stacks with a count above 0, in order (the same stack objects).
std::shared_ptr<ItemList> WithoutEmptied(const ItemList& list);
// Replaces `list` by such a list when it holds an emptied stack; otherwise the list stays the same
// object, still shared with whoever shares it.
void DropEmptied(std::shared_ptr<ItemList>& list);
// The same definition, count and durability: what a cell's copy shows of its live stack.
bool SameStack(const Item& a, const Item& b);

// Labels of a stack on a cell.
std::string CountLabel(const Item& item);
// Its durability and the definition's maximum, "37/50".
std::string WearLabel(const Item& item);
// The main view: the count of a stacking item, else the wear.
std::string MainViewLabel(const Item& item);
// The vault's own cells: the wear of equipment, else the count.
std::string VaultLabel(const Item& item);
// The vault's resource view: the count of a stacking item, else as the vault's own cells.
std::string VaultResourceLabel(const Item& item);

using LabelRule = std::string (*)(const Item&);

// Draws `list` into `cells`: cell i is shown when i < `capacity` (with `usableLook`, or the cell's own
// empty look when none is given) and hidden otherwise; it shows a copy of stack i with its icon and
// label, or no item and "". Stacks beyond the capacity sit in hidden cells; stacks beyond the grid are
// not shown.
void DrawStacks(const std::vector<engine::Ref<engine::GameObject>>& cells, const ItemList& list, int capacity,
                const engine::SpriteHandle* usableLook, LabelRule label);

// A quick slot on its cell: the cell's own look and no label, or a copy of the slot's stack with its
// icon and, above 0, its count.
void ShowQuickSlot(SlotData& cell, const InventorySupport& entry);

}  // namespace inventory_cells
