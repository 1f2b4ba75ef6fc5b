#include <algorithm>
#include <climits>

#include "engine/ui/Text.h"
#include "itemcells/SlotData.h"
#include "state/NumberText.h"
#include "ui/ItemWindowFill.h"
#include "ui/ItemWindowPrice.h"
#include "ui/ManagerCanvas.h"
#include "ui/ModuleVisibility.h"

namespace {

constexpr long long kBronzePerSilver = 100;
constexpr long long kBronzePerGold = 10000;

long long BronzePerCoin(ItemTagEquip coin) {
    switch (coin) {
        case ItemTagEquip::BronzeCoin: return 1;
        case ItemTagEquip::SilverCoin: return kBronzePerSilver;
        case ItemTagEquip::GoldCoin: return kBronzePerGold;
        default: return 0;
    }
}

// What the whole stack sells for, in bronze: every bronze, silver and gold entry of the unit price,
// times the count. Held in 64 bits and clamped there, so that no price or stack overflows.
long long StackValue(const ItemData& item, int count) {
    __int128 unit = 0;
    for (const Price& price : item.salePrice) unit += static_cast<__int128>(price.coinCount) * BronzePerCoin(price.coinType);
    return static_cast<long long>(std::clamp<__int128>(unit * count, LLONG_MIN, LLONG_MAX));
}

// A coin of the stack's price: shown with `value` when `shown`, else hidden with its text kept.
void ShowCoin(const engine::Ref<engine::Text>& text, bool shown, long long value) {
    if (shown)
        if (engine::Text* widget = text.get()) widget->text = NumberText::FormatInt(value);
    ShowPriceGroup(text.get(), kItemWindowPriceLevels, shown);
}

// The icon, the name, the rows against the worn items of the item's slot and the unit price, and the
// item and the cell handed to the window's buttons.
void FillSaleWindow(ManagerCanvas& canvas, SlotData& cell) {
    FillItemWindow(canvas, cell, canvas.informationWindowIconSale.get(), canvas.informationWindowNameSale.get());
    cell.LoadParametrs(canvas.informationWindowDescriptionSale);
    ShowPriceEntries(cell.loot->config->salePrice,
                     {canvas.informationWindowPriceBronzeSale.get(), canvas.informationWindowPriceSilverSale.get(),
                      canvas.informationWindowPriceGoldSale.get()},
                     kItemWindowPriceLevels, false);
}

}  // namespace

void ManagerCanvas::LoadItemInformationSale(SlotData& cell) {
    if (!cell.loot || !cell.loot->config) return;
    FillSaleWindow(*this, cell);
    const long long whole = StackValue(*cell.loot->config, cell.loot->count);
    const long long silver = whole % kBronzePerGold / kBronzePerSilver;
    const long long bronze = whole % kBronzePerSilver;
    ShowCoin(informationWindowPriceGoldSaleAll, whole >= kBronzePerGold, whole / kBronzePerGold);
    ShowCoin(informationWindowPriceSilverSaleAll, silver >= 1, silver);
    ShowCoin(informationWindowPriceBronzeSaleAll, bronze >= 1, bronze);
    SetModuleShown(buttonSaleOne, true);
    SetModuleShown(buttonSaleAll, true);
    SetModuleShown(ItemInformationSale, true);
}

void ManagerCanvas::LoadItemInformationEquipSale(SlotData& cell) {
    if (!cell.loot || !cell.loot->config) return;
    FillSaleWindow(*this, cell);
    // A worn item is not for sale: the sale would empty the worn record itself. The stack's price is
    // left as the last inventory window wrote it.
    SetModuleShown(buttonSaleOne, false);
    SetModuleShown(buttonSaleAll, false);
    SetModuleShown(ItemInformationSale, true);
}
