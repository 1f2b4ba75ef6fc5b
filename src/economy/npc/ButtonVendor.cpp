/*
 * Shows a good in the vendor window and sells it for coins. Activation copies the row's good into
 * the ButtonVendor on the window's buy button; BuyItem on that component tries the price and
 * passes on to PaymentItem, which tests the room, pays and adds the good, in that order. The coins
 * are those of ManagerCanvas, the inventories those of LocalPlayerData.
 */
#include "economy/npc/ButtonVendor.h"

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "shell/PlayersLanguage.h"
#include "state/AssetLookup.h"
#include "state/Item.h"
#include "state/ItemData.h"
#include "state/ItemName.h"
#include "itemcells/StatRows.h"
#include "state/NumberText.h"
#include "ui/ItemWindowPrice.h"
#include "ui/ManagerCanvas.h"
#include "ui/Wallet.h"
#include "world/player/LocalPlayerData.h"

namespace {

constexpr int kBoughtByFive = 9001;  // the good sold five units at a time
constexpr int kUnitsOfBoughtByFive = 5;

// The buy price: a coin's group shows only for an amount other than 0.
void ShowBuyPrice(ManagerCanvas& canvas, const ItemData& good) {
    ShowPriceEntries(good.price,
                     {canvas.itemInformationWindowPriceBronze.get(), canvas.itemInformationWindowPriceSilver.get(),
                      canvas.itemInformationWindowPriceGold.get()},
                     kNpcWindowPriceLevels, true);
}

// True as soon as one price entry names a coin that WalletEntryOf knows. BuyItem asks this first,
// so an empty price list means the good is not for sale rather than free.
bool HasCoinEntry(const ItemData& good) {
    for (const Price& entry : good.price)
        if (WalletEntryOf(entry.coinType)) return true;
    return false;
}

}  // namespace

void ButtonVendor::Initialization(ItemDataRef _data) {
    data = std::move(_data);
    if (!data) return;
    if (engine::Image* image = icon.get()) image->sprite = SpriteNamed(data->prefabItemIcon2D);
    if (engine::Text* label = name.get()) label->text = ItemName(*data, PlayersLanguage());
}

void ButtonVendor::Activation() {
    ManagerCanvas* canvas = ManagerCanvas::instance.get();
    if (!canvas || !data) return;
    const ItemData& good = *data;
    const Language language = PlayersLanguage();

    // A row with an icon lends its own sprite; the lookup by name serves only a component without
    // one. The name below works the same way.
    if (engine::Image* window = canvas->itemInformationWindowIcon.get())
        window->sprite = icon ? icon->sprite : SpriteNamed(good.prefabItemIcon2D);
    if (engine::Text* window = canvas->itemInformationWindowName.get())
        window->text = name ? name->text : ItemName(good, language);
    if (engine::Text* description = canvas->itemInformationWindowDescription.get()) {
        // With any other language the description keeps the text it had.
        if (language == Language::ru) description->text = good.descriptionRu;
        else if (language == Language::en) description->text = good.descriptionEn;
    }
    // Only the definition is shown: its durability reads as the maximum twice.
    FillStatRows(canvas->itemInformationWindowDescriptionIcons, good, good.durability, canvas->WornItems(), language,
                 StatRowsOptions{.compare = true, .vendor = true});

    // Only the definition is handed over, so the button's component needs no icon or name of its
    // own.
    if (engine::GameObject* buy = canvas->itemInformationWindowButtonBuyItem.get())
        if (auto* seller = buy->GetComponent<ButtonVendor>()) seller->data = data;
    ShowBuyPrice(*canvas, good);
}

void ButtonVendor::BuyItem() {
    ManagerCanvas* canvas = ManagerCanvas::instance.get();
    if (!canvas || !data || !HasCoinEntry(*data)) return;
    // The test pays a copy: the live wallet changes only in the purchase itself.
    std::vector<Coin> trial = canvas->Coins;
    if (!PayBreakingCoins(trial, data->price)) return;
    PaymentItem();
}

void ButtonVendor::PaymentItem() {
    ManagerCanvas* canvas = ManagerCanvas::instance.get();
    LocalPlayerData* live = LocalPlayerData::instance.get();
    if (!canvas || !live || !data) return;
    // The price is paid once for the whole lot: at 10 bronze, the five units of good 9001 cost 10,
    // not 50.
    Item bought(data, data->id == kBoughtByFive ? kUnitsOfBoughtByFive : 1);
    // Room is tested before paying because nothing here returns coins; in the other order a full
    // inventory could cost the price and yield nothing.
    if (!live->CanAdd(bought)) {
        canvas->ShowMessageTakeLootFail();
        return;
    }
    // Paid in full or not at all; the good is handed over only when paid.
    if (!PayBreakingCoins(canvas->Coins, data->price)) return;
    live->AddNewLoot(bought, true);
}
