/*
 * Fills an item window from one cell's item and passes that item on to the canvas. Both
 * FillItemWindow forms run the same small steps and end with the hand-over; the longer one adds
 * stat rows and the sale price in between. The icon, name and price steps read the cell's `loot`
 * and its `config` unchecked, so both must be set before they run.
 */
#include "ui/ItemWindowFill.h"

#include <memory>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "itemcells/SlotData.h"
#include "state/AssetLookup.h"
#include "state/ItemData.h"
#include "ui/ItemWindowPrice.h"
#include "ui/ManagerCanvas.h"
#include "ui/PlayersLanguage.h"

void ShowItemIcon(const SlotData& cell, engine::Image* icon) {
    if (icon) icon->sprite = SpriteNamed(cell.loot->config->prefabItemIcon2D);
}

void ShowItemName(const SlotData& cell, engine::Text* name) {
    const ItemData& item = *cell.loot->config;
    if (const auto chosen = InPlayersLanguage(item.nameEn, item.nameRu))
        if (name) name->text = std::string(*chosen);
}

void ShowSalePrice(const SlotData& cell, const ItemWindowFrame& frame) {
    ShowPriceEntries(cell.loot->config->salePrice, {frame.bronze, frame.silver, frame.gold}, kItemWindowPriceLevels,
                     false);
}

void HandOverItem(ManagerCanvas& canvas, SlotData& cell) {
    canvas.OpenItem = cell.loot;
    canvas.OpenSlot = &cell;
}

void FillItemWindow(ManagerCanvas& canvas, SlotData& cell, const ItemWindowFrame& frame, StatRowsOptions rows) {
    ShowItemIcon(cell, frame.icon);
    ShowItemName(cell, frame.name);
    // A frame without `rows` skips only this step; the price and the hand-over still follow.
    if (frame.rows) cell.LoadParametrs(*frame.rows, rows);
    ShowSalePrice(cell, frame);
    HandOverItem(canvas, cell);
}

void FillItemWindow(ManagerCanvas& canvas, SlotData& cell, engine::Image* icon, engine::Text* name) {
    ShowItemIcon(cell, icon);
    ShowItemName(cell, name);
    HandOverItem(canvas, cell);
}
