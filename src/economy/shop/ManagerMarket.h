#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/shop/MarketOffers.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/services/InAppStore.h"
#include "state/ConfigRefs.h"
#include "state/MarketItems.h"
#include "world/player/MarketBuffs.h"

namespace engine {
class GameObject;
}  // namespace engine
namespace CustomComponents {
struct Character;
}  // namespace CustomComponents

// The market: the shop's grants of the store's purchases, its two ruby-priced buffs with their confirm
// prompts, and the six daily offers paid with a rewarded video. While the duration buff runs, food
// buffs last longer. The item definitions and bundles the grants and rewards deliver (configRubies,
// ..., promoNewbie, ...) are its MarketItems.
class ManagerMarket : public engine::Component, public MarketBuffs, public MarketItems {
public:
    static inline engine::Ref<ManagerMarket> instance;

    BuffDataRef buffIncreace;
    BuffDataRef buffDuratation;
    engine::Ref<engine::GameObject> moduleWarningBuyBuffDuratation;
    engine::Ref<engine::GameObject> moduleWarningBuyBuffIncreace;
    int days = 0;  // of the open prompt; 0 after a purchase
    int buff_price = 0;  // of the open prompt; kept after a purchase
    // The store whose completed purchases are granted; configured with the scene (none: no shop).
    std::shared_ptr<engine::InAppStore> store;

    void Awake() override {
        instance = this;
        MarketBuffs::instance = this;
    }
    // Listens to the store.
    void Start() override;
    // Grants the purchases kept while no character was selected, once one is.
    void Update() override;

    // A completed purchase: grants the product to the selected character, into its mail, with a
    // record in its purchase list. The store is told the purchase was delivered only once its record
    // says granted, and told it was not (with a debug line) when the grant failed or the product is
    // unknown. With no character selected the purchase is kept for the next selected one.
    void OnPurchaseComplete(const engine::Product& product);
    // Purchases waiting for a character.
    std::size_t KeptPurchases() const { return kept_.size(); }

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
    // Grants the product to `character`: "" when granted, otherwise what went wrong.
    std::string Grant(CustomComponents::Character& character, const std::string& productId);
    std::string GetRubies(CustomComponents::Character& character, int amount);
    std::string GetGold(CustomComponents::Character& character, int amount);
    std::string GetPromoButterfly(CustomComponents::Character& character);

    void ShowWarning(MarketBuff buff, int value);
    void BuyBuff(MarketBuff buff);
    void GetDailyOffer(const DailyOffer& offer);

    std::vector<engine::Product> kept_;
};
