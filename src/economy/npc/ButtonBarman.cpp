/*
 * Shows a food in the eat window and sells it for coins, for coins after a video, or for coins and
 * rubies. Activation hands the row's food to the component on the window's buy button, and the
 * purchase then runs on that component's `data`. BuyEat only tests the coins and chooses the way
 * on; the three payment methods meet in Pay, which takes the money, feeds the character and gives
 * the buff.
 */
#include "economy/npc/ButtonBarman.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "economy/ads/ManagerAds.h"
#include "economy/ads/NoAdsBuff.h"
#include "economy/npc/BarmanTexts.h"
#include "economy/npc/FoodBuff.h"
#include "economy/npc/FoodPrice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/services/Log.h"
#include "itemcells/StatRowTexts.h"
#include "itemcells/StatRows.h"
#include "state/AssetLookup.h"
#include "state/BuffData.h"
#include "state/ItemData.h"
#include "state/NumberText.h"
#include "ui/ItemWindowPrice.h"
#include "ui/ManagerCanvas.h"
#include "ui/ModuleVisibility.h"
#include "ui/Wallet.h"
#include "world/player/PlayerSession.h"

namespace {

using T = BarmanTexts;

// Falls back to 0 without a session or an account, which leaves a food's base time as it is.
float BonusBuffTime() {
    PlayerSession* session = PlayerSession::instance.get();
    const auto* account = session ? session->Account().get() : nullptr;
    return account ? account->bonusBuffTime : 0;
}

// The eat window's Description rows show the food's description; its other rows keep their state.
void ShowDescription(const std::vector<engine::Ref<engine::GameObject>>& rows, const BuffData& food,
                     Language language) {
    std::vector<engine::Ref<engine::GameObject>> described;
    for (const auto& row : rows)
        if (row && row->name == StatRowTexts::kDescription) described.push_back(row);
    // The stat rows read an ItemData, so the food's two descriptions travel in a temporary one
    // whose other fields keep their defaults.
    ItemData text;
    text.descriptionRu = food.descriptionRu;
    text.descriptionEn = food.descriptionEn;
    FillStatRows(described, text, 0, nullptr, language, {.compare = false});
}

// A coin's group shows only for an amount other than 0.
void ShowPrice(ManagerCanvas& canvas, const BuffData& food) {
    ShowPriceEntries(food.price,
                     {canvas.eatInformationWindowPriceBronze.get(), canvas.eatInformationWindowPriceSilver.get(),
                      canvas.eatInformationWindowPriceGold.get()},
                     kNpcWindowPriceLevels, true);
}

}  // namespace

void ButtonBarman::Initialization(BuffDataRef _data) {
    data = std::move(_data);
    if (!data) return;
    if (engine::Image* image = icon.get()) image->sprite = SpriteNamed(data->icon);
    if (engine::Text* text = name.get()) text->text = data->nameBuff;
    engine::Log::Debug("{}{}", T::kRowReady, data->nameBuff);
}

void ButtonBarman::Activation() {
    ManagerCanvas* canvas = ManagerCanvas::instance.get();
    if (!canvas) return;
    // Icon and name are copied from the row's widgets, not from the definition, so the window
    // repeats exactly what the row shows.
    if (engine::Image* window = canvas->eatInformationWindowIcon.get())
        if (engine::Image* image = icon.get()) window->sprite = image->sprite;
    if (engine::Text* window = canvas->eatInformationWindowName.get())
        if (engine::Text* text = name.get()) window->text = text->text;
    if (data) ShowDescription(canvas->eatInformationWindowDescriptionIcons, *data, canvas->WindowLanguage());
    engine::GameObject* buy = canvas->eatInformationWindowButtonBuyEat.get();
    // The buy button has its own ButtonBarman; without this hand-over it would go on selling the
    // food chosen before.
    if (ButtonBarman* chosen = buy ? buy->GetComponent<ButtonBarman>() : nullptr) chosen->data = data;
    if (data) ShowPrice(*canvas, *data);
}

void ButtonBarman::BuyEat() {
    ManagerCanvas* canvas = ManagerCanvas::instance.get();
    // CanPayFood works on a copy of the wallet, so nothing is paid yet. A missing canvas or food
    // ends in the same refusal and log line as too few coins.
    if (!canvas || !data || !CanPayFood(canvas->Coins, data->price)) {
        engine::Log::Debug("{}", T::kNoMoney);
        return;
    }
    const CustomComponents::Character* character = canvas->Played();
    const ManagerAds* ads = ManagerAds::instance.get();
    // PaymentAds is called directly here, so the meal gets the same base time as one paid after a
    // video.
    if (character && ads && NoAdsBuffShown(*character, ads->noAdsBuff.get())) {
        PaymentAds();
        return;
    }
    engine::Log::Error("{}", T::kOpenReward);
    SetModuleShown(canvas->eatModuleReward, true);
}

void ButtonBarman::CheckAndPlayAd() {
    // The manager is given this component rather than the food, so PaymentAds charges for whatever
    // `data` holds when it runs.
    if (ManagerAds* ads = ManagerAds::instance.get()) ads->ShowVideoAd(*this);
}

void ButtonBarman::PaymentDefault() { Pay(Option::Default); }
void ButtonBarman::PaymentAds() { Pay(Option::Ads); }
void ButtonBarman::PaymentRubies() { Pay(Option::Rubies); }

// The steps run in a fixed order: test the coins, take the rubies, take the coins, feed, give the
// buff, close the module. Every refusal comes before the coins are taken, so a refused meal
// neither costs coins nor feeds.
void ButtonBarman::Pay(Option option) {
    ManagerCanvas* canvas = ManagerCanvas::instance.get();
    CustomComponents::Character* character = canvas ? canvas->Played() : nullptr;
    if (!character || !data) return;
    // The coins are tested again: the reward module may have stayed open while they ran out.
    if (!CanPayFood(canvas->Coins, data->price)) {
        engine::Log::Debug("{}", T::kNoMoney);
        return;
    }
    // Only the ruby option reaches PayRubies. The coin test has to stay ahead of this line,
    // because nothing below gives the rubies back.
    if (option == Option::Rubies && !PayRubies(canvas->Coins, T::kRubiesPrice)) return;
    PayFood(canvas->Coins, data->price);
    // Health and energy are set before the buff is tried, so a meal whose buff is turned down
    // still feeds.
    character->SetHp(data->restoreHealth);
    character->SetEnergy(data->restoreEnergy);

    // The option picks only the base time; the coin price is the same for all three.
    const float base = option == Option::Default ? data->minDuratation
                       : option == Option::Ads   ? data->maxDuratation
                                                 : data->premiumDuratation;
    const bool given = GiveFoodBuff(*character, data, FoodBuffDuration(base, BonusBuffTime()), *canvas);
    // Paid once: a further press must not pay and feed again.
    SetModuleShown(canvas->eatModuleReward, false);
    // The same food already had at least this much time left. The payment stands and the module is
    // closed; just the log line is skipped.
    if (!given) return;
    const std::string_view bought = option == Option::Default ? T::kBoughtDefault
                                    : option == Option::Ads   ? T::kBoughtAds
                                                              : T::kBoughtRubies;
    engine::Log::Debug("{}", bought);
}
