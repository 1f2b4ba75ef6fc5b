#include "ui/ItemWindowFill.h"

#include <iterator>
#include <memory>
#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "itemcells/SlotData.h"
#include "state/AssetLookup.h"
#include "state/ItemData.h"
#include "state/NumberText.h"
#include "ui/ManagerCanvas.h"
#include "ui/PlayersLanguage.h"
#include "ui/Wallet.h"

namespace {

// The coin's group of a price text: two levels above it. None where the window has no such group.
engine::GameObject* PriceGroup(engine::Text* price) {
    engine::Transform* holder = price ? price->transform()->parent() : nullptr;
    engine::Transform* group = holder ? holder->parent() : nullptr;
    return group ? group->gameObject() : nullptr;
}

void ShowPrice(engine::Text* price, int count) {
    if (!price) return;
    price->text = NumberText::FormatInt(count);
    if (engine::GameObject* group = PriceGroup(price)) group->SetActive(true);
}

}  // namespace

void ShowItemIcon(const SlotData& cell, engine::Image* icon) {
    if (icon) icon->sprite = SpriteNamed(cell.loot->config->prefabItemIcon2D);
}

void ShowItemName(const SlotData& cell, engine::Text* name) {
    const ItemData& item = *cell.loot->config;
    if (const auto chosen = InPlayersLanguage(item.nameEn, item.nameRu))
        if (name) name->text = std::string(*chosen);
}

void ShowSalePrice(const SlotData& cell, const ItemWindowFrame& frame) {
    engine::Text* const byEntry[] = {frame.bronze, frame.silver, frame.gold};
    for (engine::Text* price : byEntry)
        if (engine::GameObject* group = PriceGroup(price)) group->SetActive(false);
    for (const Price& price : cell.loot->config->salePrice)
        if (const auto entry = WalletEntryOf(price.coinType); entry && *entry < std::size(byEntry))
            ShowPrice(byEntry[*entry], price.coinCount);
}

void HandOverItem(ManagerCanvas& canvas, SlotData& cell) {
    canvas.OpenItem = cell.loot;
    canvas.OpenSlot = &cell;
}

void FillItemWindow(ManagerCanvas& canvas, SlotData& cell, const ItemWindowFrame& frame, StatRowsOptions rows) {
    ShowItemIcon(cell, frame.icon);
    ShowItemName(cell, frame.name);
    if (frame.rows) cell.LoadParametrs(*frame.rows, rows);
    ShowSalePrice(cell, frame);
    HandOverItem(canvas, cell);
}

void FillItemWindow(ManagerCanvas& canvas, SlotData& cell, engine::Image* icon, engine::Text* name) {
    ShowItemIcon(cell, icon);
    ShowItemName(cell, name);
    HandOverItem(canvas, cell);
}
