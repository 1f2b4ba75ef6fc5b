/*
 * Sells the two timed buffs for rubies and starts the daily video offers. A buff takes two steps
 * that share `days` and `buff_price`: ShowWarning stores them when a prompt opens, and BuyBuff
 * reads them on confirmation, so the prompt must come first. The purchase then extends a running
 * buff or adds a new one.
 */
#include "economy/shop/ManagerMarket.h"

#include <memory>

#include "economy/ads/ManagerAds.h"
#include "engine/core/GameObject.h"
#include "engine/services/Analytics.h"
#include "engine/services/Log.h"
#include "state/BuffData.h"
#include "state/BuffLabel.h"
#include "state/NewBuff.h"
#include "ui/ManagerCanvas.h"
#include "ui/ModuleVisibility.h"
#include "ui/Wallet.h"
#include "world/player/PlayerSession.h"

namespace {

constexpr int kSecondsPerDay = 86400;

}  // namespace

void ManagerMarket::ShowWarningBuyBuffDuratation(int value) { ShowWarning(MarketBuff::Duration, value); }
void ManagerMarket::ShowWarningBuyBuffIncreace(int value) { ShowWarning(MarketBuff::Increase, value); }
void ManagerMarket::GetBuffDuratation() { BuyBuff(MarketBuff::Duration); }
void ManagerMarket::GetBuffIncreace() { BuyBuff(MarketBuff::Increase); }

void ManagerMarket::ShowWarning(MarketBuff buff, int value) {
    const bool duration = buff == MarketBuff::Duration;
    SetModuleShown(duration ? moduleWarningBuyBuffDuratation : moduleWarningBuyBuffIncreace, true);
    SetModuleShown(duration ? moduleWarningBuyBuffIncreace : moduleWarningBuyBuffDuratation, false);
    days = value;
    // An unpriced day count leaves the old price in place; BuyBuff looks the days up again and
    // refuses them.
    if (const std::optional<int> price = MarketBuffPrice(buff, days)) buff_price = *price;
}

void ManagerMarket::BuyBuff(MarketBuff kind) {
    // Only the priced day counts are sold: any other would charge a stale price for its days.
    if (!MarketBuffPrice(kind, days)) {
        engine::Log::Debug("market: no price for a buff of {} days", days);
        return;
    }
    ManagerCanvas* canvas = ManagerCanvas::instance.get();
    PlayerSession* session = PlayerSession::instance.get();
    CustomComponents::Character* character = session ? session->SelectedCharacter().get() : nullptr;
    const BuffDataRef& definition = kind == MarketBuff::Duration ? buffDuratation : buffIncreace;
    // The size test guards the ruby slot of the wallet. All these checks come before the payment,
    // so a purchase that can't be delivered costs nothing.
    if (!canvas || !character || !definition || canvas->Coins.size() <= WalletIndex::kRubies) {
        engine::Log::Debug("market: no character, wallet or buff to buy");
        return;
    }
    if (!PayRubies(canvas->Coins, buff_price)) {
        canvas->ShowMessageBuyRubiesFail();
        return;
    }

    // 7 days make 7 * 86400 = 604800 seconds.
    const int seconds = days * kSecondsPerDay;
    std::shared_ptr<CustomComponents::Buff> held;
    for (const auto& buff : character->activeBuffs)
        if (buff && buff->id == definition->id) {
            held = buff;
            break;
        }
    // Buying a buff that is already active adds time to it instead of a second entry: 3 days
    // bought with 1 day left give 4.
    if (held) {
        // The tick rewrites its label.
        held->duratation += static_cast<float>(seconds);
        SetModuleShown(held->gObject, true);
    } else {
        auto buff = NewBuff(definition, static_cast<float>(seconds));
        // The icon is set up before the move below, which leaves `buff` empty.
        canvas->ShowBuffIcon(*buff, BuffIconLabel(buff->duratation, buff->count));
        character->activeBuffs.push_back(std::move(buff));
    }
    SetModuleShown(kind == MarketBuff::Duration ? moduleWarningBuyBuffDuratation : moduleWarningBuyBuffIncreace, false);
    // Zero days has no price, so another confirmation without a new prompt buys nothing.
    days = 0;
}

void ManagerMarket::GetDailyOffer(const DailyOffer& offer) {
    // The amount is fixed before the video is requested. The event is sent even when there is no
    // ads manager.
    const int amount = DrawAmount(offer);
    if (ManagerAds* ads = ManagerAds::instance.get()) ads->ShowVideoAd(offer.reward, amount);
    engine::Analytics::CustomEvent(offer.event);
}
