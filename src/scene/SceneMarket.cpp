/*
 * Adds the buff offers, their confirm prompts and the daily offers to market panels that
 * ManagerCanvas already holds, and ties their clicks to ManagerMarket. A buff click passes its
 * number of days to the market, and the prompt's buy button later calls a method without
 * arguments, so the chosen days have to be kept by the market in between. The prompts are stored
 * in ManagerMarket and the indicator icons in ManagerAds. Each panel is checked for null on its
 * own, so a missing one leaves out only its own part.
 */
#include "scene/SceneMarket.h"

#include <array>
#include <string>

#include "economy/ads/ManagerAds.h"
#include "economy/shop/ManagerMarket.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "scene/MarketSceneTexts.h"
#include "scene/UiBuilder.h"
#include "ui/ManagerCanvas.h"

using namespace ui_builder;

namespace {

using T = MarketSceneTexts;

// Runs `operation` on the market at each click, but only while the market lives: the listener
// keeps a Ref instead of the reference passed in. A null button is skipped.
template <typename Operation>
void OnClick(engine::Button* button, ManagerMarket& market, Operation operation) {
    if (!button) return;
    const engine::Ref<ManagerMarket> handle(&market);
    button->onClick.AddListener([handle, operation] {
        if (ManagerMarket* m = handle.get()) operation(*m);
    });
}

// Builds one confirm prompt whose buy button calls `buy` on `owner`. The cancel button gets the
// prompt itself as its target. The caller must store the returned object, since the prompt is not
// recorded anywhere in here.
engine::GameObject* Prompt(engine::Scene& scene, engine::GameObject* market, std::string_view name,
                           std::string_view title, ManagerMarket& owner, void (ManagerMarket::*buy)()) {
    engine::GameObject* prompt = Panel(scene, market, name, {390, 220, 500, 280}, kWindowColor, false);
    Label(scene, prompt, "title", {20, 200, 460, 50}, title, 24);
    Label(scene, prompt, "text", {20, 120, 460, 70}, T::kConfirm, 20);
    OnClick(ButtonIn(scene, prompt, T::kBuy, {20, 30, 220, 60}, T::kBuyCaption), owner,
            [buy](ManagerMarket& m) { (m.*buy)(); });
    CloseButton(scene, prompt, T::kCancel, {260, 30, 220, 60}, T::kCancelCaption, prompt);
    return prompt;
}

struct BuffOffer {
    const char* button;
    const char* caption;
    int days;
    void (ManagerMarket::*open)(int);
};

// The order matters: BuildMarketOffers puts the first three under the duration title and the rest
// under the increase title, whatever method they open.
constexpr std::array<BuffOffer, 6> kBuffOffers{{
    {"buttonDuratation3", "3", 3, &ManagerMarket::ShowWarningBuyBuffDuratation},
    {"buttonDuratation7", "7", 7, &ManagerMarket::ShowWarningBuyBuffDuratation},
    {"buttonDuratation14", "14", 14, &ManagerMarket::ShowWarningBuyBuffDuratation},
    {"buttonIncreace3", "3", 3, &ManagerMarket::ShowWarningBuyBuffIncreace},
    {"buttonIncreace7", "7", 7, &ManagerMarket::ShowWarningBuyBuffIncreace},
    {"buttonIncreace14", "14", 14, &ManagerMarket::ShowWarningBuyBuffIncreace},
}};

struct DailyOfferButton {
    const char* button;
    const char* caption;
    void (ManagerMarket::*get)();
};

constexpr std::array<DailyOfferButton, 6> kDailyOffers{{
    {"buttonDailyRubies", "Rubies", &ManagerMarket::GetDailyMarketRubiesAds},
    {"buttonDailySilver", "Silver", &ManagerMarket::GetDailyMarketSilverAds},
    {"buttonDailyResource", "Resources", &ManagerMarket::GetDailyMarketResourceAds},
    {"buttonDailyHealth", "Health", &ManagerMarket::GetDailyMarketHealthAds},
    {"buttonDailyEnergy", "Energy", &ManagerMarket::GetDailyMarketEnergyAds},
    {"buttonDailyUpgrade", "Upgrade", &ManagerMarket::GetDailyMarketUpgradeAds},
}};

}  // namespace

void BuildMarketOffers(engine::Scene& scene, ManagerCanvas& canvas, ManagerMarket& market, ManagerAds& ads) {
    engine::GameObject* module = canvas.moduleMarket.get();
    if (engine::GameObject* premium = canvas.panelBuyPremium.get()) {
        Label(scene, premium, "titleDuratation", {40, 500, 540, 50}, T::kDurationTitle, 24);
        Label(scene, premium, "titleIncreace", {620, 500, 540, 50}, T::kIncreaseTitle, 24);
        for (size_t i = 0; i < kBuffOffers.size(); ++i) {
            const BuffOffer& offer = kBuffOffers[i];
            // Three offers to a column group, 180 apart: index 4 falls in the right group at 620 +
            // 1 * 180 = 800.
            const float x = (i < 3 ? 40.0f : 620.0f) + static_cast<float>(i % 3) * 180;
            engine::Button* button = ButtonIn(scene, premium, offer.button, {x, 400, 170, 70},
                                              std::string(offer.caption) + std::string(T::kDays));
            OnClick(button, market, [open = offer.open, days = offer.days](ManagerMarket& m) { (m.*open)(days); });
        }
    }
    if (module) {
        market.moduleWarningBuyBuffDuratation = Prompt(scene, module, T::kPromptDuration, T::kDurationTitle, market,
                                                       &ManagerMarket::GetBuffDuratation);
        market.moduleWarningBuyBuffIncreace = Prompt(scene, module, T::kPromptIncrease, T::kIncreaseTitle, market,
                                                     &ManagerMarket::GetBuffIncreace);
        // The tab is looked up by name under the market module, so it must have been created
        // before this call; otherwise `indicator_market` is left as it was.
        if (engine::Transform* tab = module->transform()->Find("buttonReward"))
            ads.indicator_market = Icon(scene, tab->gameObject(), T::kIndicatorMarket, {120, 30, 24, 24}, false)->gameObject();
    }
    if (engine::GameObject* reward = canvas.panelReward.get()) {
        for (size_t i = 0; i < kDailyOffers.size(); ++i) {
            const DailyOfferButton& offer = kDailyOffers[i];
            engine::Button* button = ButtonIn(scene, reward, offer.button,
                                              {60.0f + static_cast<float>(i) * 185, 520, 175, 50}, offer.caption);
            OnClick(button, market, [get = offer.get](ManagerMarket& m) { (m.*get)(); });
            // Indicators are appended in the order of kDailyOffers, so while no button is null,
            // and the list started empty, index i belongs to offer i.
            if (button)
                ads.indicator_market_free_get.push_back(
                    Icon(scene, button->gameObject(), T::kIndicatorFreeGet, {150, 30, 20, 20}, false)->gameObject());
        }
    }
}
