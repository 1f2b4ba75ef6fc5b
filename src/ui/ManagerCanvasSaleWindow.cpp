#include <algorithm>
#include <climits>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "itemcells/SlotData.h"
#include "shell/ManagerSettings.h"
#include "state/AssetLookup.h"
#include "state/ItemName.h"
#include "state/NumberText.h"
#include "ui/ManagerCanvas.h"
#include "ui/ModuleVisibility.h"
#include "ui/SaleViewState.h"
#include "ui/Wallet.h"

namespace {

constexpr long long kBronzePerSilver = 100;
constexpr long long kBronzePerGold = 10000;

void Write(const engine::Ref<engine::Text>& widget, long long value) {
    if (engine::Text* text = widget.get()) text->text = NumberText::FormatInt(value);
}

}  // namespace

void ManagerCanvas::ShowSaleWindow(SlotData& cell) {
    SaleViewState* state = SaleViewState::instance.get();
    if (!cell.loot || !cell.loot->config || (state && state->FlagRepairSingle())) return;
    const ItemData& definition = *cell.loot->config;

    OpenItem = cell.loot;
    OpenSlot = &cell;
    if (engine::Image* icon = informationWindowIconSale.get()) icon->sprite = SpriteNamed(definition.prefabItemIcon2D);
    if (engine::Text* name = informationWindowNameSale.get()) {
        const ManagerSettings* settings = ManagerSettings::instance.get();
        name->text = ItemName(definition, settings ? settings->language : Language::ru);
    }
    cell.LoadParametrs(informationWindowDescriptionSale);

    // The unit price per coin, and the whole stack's price cut into coins.
    CoinPrice unit;
    long long bronzeValue = 0;
    for (const Price& price : definition.salePrice) {
        const auto entry = WalletEntryOf(price.coinType);
        if (!entry) continue;
        if (*entry == WalletIndex::kGold) unit.gold = price.coinCount;
        if (*entry == WalletIndex::kSilver) unit.silver = price.coinCount;
        if (*entry == WalletIndex::kBronze) unit.bronze = price.coinCount;
        const long long rate = *entry == WalletIndex::kGold     ? kBronzePerGold
                               : *entry == WalletIndex::kSilver ? kBronzePerSilver
                                                                : 1;
        bronzeValue += rate * price.coinCount;
    }
    const __int128 total = static_cast<__int128>(bronzeValue) * cell.loot->count;
    const long long whole = static_cast<long long>(std::clamp<__int128>(total, LLONG_MIN, LLONG_MAX));
    Write(informationWindowPriceGoldSale, unit.gold);
    Write(informationWindowPriceSilverSale, unit.silver);
    Write(informationWindowPriceBronzeSale, unit.bronze);
    Write(informationWindowPriceGoldSaleAll, whole / kBronzePerGold);
    Write(informationWindowPriceSilverSaleAll, whole % kBronzePerGold / kBronzePerSilver);
    Write(informationWindowPriceBronzeSaleAll, whole % kBronzePerSilver);

    // The worn items of the equipment column are not for sale: selling one would empty the worn record.
    bool equipped = false;
    for (const auto& c : cellsSaleEquipment) equipped = equipped || c.get() == cell.gameObject();
    SetModuleShown(buttonSaleOne, !equipped);
    SetModuleShown(buttonSaleAll, !equipped);
    SetModuleShown(ItemInformationSale, true);
}
