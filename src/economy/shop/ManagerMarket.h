#pragma once

#include <vector>

#include "economy/shop/MarketOffers.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "state/ConfigRefs.h"
#include "state/MarketItems.h"
#include "world/player/MarketBuffs.h"

namespace engine {
class GameObject;
}  // namespace engine

// The market: its two ruby-priced buffs with their confirm prompts, and the six daily offers paid with
// a rewarded video. While the duration buff runs, food buffs last longer.
// The item definitions the rewards deliver (configRubies, ..., configsCraftItems) are its MarketItems.
class ManagerMarket : public engine::Component, public MarketBuffs, public MarketItems {
public:
    static inline engine::Ref<ManagerMarket> instance;

    BuffDataRef buffIncreace;
    BuffDataRef buffDuratation;
    engine::Ref<engine::GameObject> moduleWarningBuyBuffDuratation;
    engine::Ref<engine::GameObject> moduleWarningBuyBuffIncreace;
    int days = 0;  // of the open prompt; 0 after a purchase
    int buff_price = 0;  // of the open prompt; kept after a purchase

    void Awake() override {
        instance = this;
        MarketBuffs::instance = this;
    }

    BuffDataRef DurationBuff() const override { return buffDuratation; }
    BuffDataRef IncreaseBuff() const override { return buffIncreace; }

    // The offer buttons: open the buff's prompt for `value` days (and hide the other prompt).
    void ShowWarningBuyBuffDuratation(int value);
    void ShowWarningBuyBuffIncreace(int value);
    // The prompts' confirm buttons.
    void GetBuffDuratation();
    void GetBuffIncreace();

    // The daily offers.
    void GetDailyMarketRubiesAds() { GetDailyOffer(DailyOffers::kRubies); }
    void GetDailyMarketSilverAds() { GetDailyOffer(DailyOffers::kSilver); }
    void GetDailyMarketResourceAds() { GetDailyOffer(DailyOffers::kResource); }
    void GetDailyMarketHealthAds() { GetDailyOffer(DailyOffers::kHealth); }
    void GetDailyMarketEnergyAds() { GetDailyOffer(DailyOffers::kEnergy); }
    void GetDailyMarketUpgradeAds() { GetDailyOffer(DailyOffers::kUpgrade); }

private:
    void ShowWarning(MarketBuff buff, int value);
    void BuyBuff(MarketBuff buff);
    void GetDailyOffer(const DailyOffer& offer);
};
