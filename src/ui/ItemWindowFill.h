#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "itemcells/StatRows.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class ManagerCanvas;
class SlotData;

// The parts of one item window that the common frame fills. Each price text sits two levels below
// its coin's group (the coin's picture and the text), which is shown or hidden as a whole.
struct ItemWindowFrame {
    engine::Image* icon = nullptr;
    engine::Text* name = nullptr;
    const std::vector<engine::Ref<engine::GameObject>>* rows = nullptr;
    engine::Text* bronze = nullptr;
    engine::Text* silver = nullptr;
    engine::Text* gold = nullptr;
};

// The steps of the frame, for a cell whose item has a definition; a fill that needs its own order
// runs them one by one.
// The definition's icon.
void ShowItemIcon(const SlotData& cell, engine::Image* icon);
// The name in ru or en; in other languages the name shown stays.
void ShowItemName(const SlotData& cell, engine::Text* name);
// The unit sale price: every coin group hidden, then each bronze, silver and gold entry of the
// definition's sale price, in order, writes its count and shows its group (a later entry of a coin
// overwrites an earlier one); other entries are skipped. The stack's count never multiplies it.
void ShowSalePrice(const SlotData& cell, const ItemWindowFrame& frame);
// The cell's own item and the cell to the window's buttons.
void HandOverItem(ManagerCanvas& canvas, SlotData& cell);

// The whole frame in order: icon, name, stat rows as `rows` says, sale price, hand-over.
void FillItemWindow(ManagerCanvas& canvas, SlotData& cell, const ItemWindowFrame& frame, StatRowsOptions rows);
// Icon, name and hand-over only, for windows that write their own rows and prices.
void FillItemWindow(ManagerCanvas& canvas, SlotData& cell, engine::Image* icon, engine::Text* name);
