/*
 * Holds the buff price table and the daily offers' amount ranges, with the lookup and the draw
 * that read them.
 */
#include "economy/shop/MarketOffers.h"

#include <array>

#include "economy/shop/MarketTexts.h"
#include "engine/math/Random.h"

namespace {

struct Prices {
    int days;
    int duration;
    int increase;
};

constexpr std::array<Prices, 3> kPrices{{{3, 750, 1200}, {7, 1575, 2625}, {14, 2800, 4900}}};

}  // namespace

// Only exact day counts match: 7 days cost 1575 for Duration and 2625 for Increase, while 8 days
// give no price.
std::optional<int> MarketBuffPrice(MarketBuff buff, int days) {
    for (const Prices& row : kPrices)
        if (row.days == days) return buff == MarketBuff::Duration ? row.duration : row.increase;
    return std::nullopt;
}

// Each offer lists its reward, least and most amount, and event; equal ends, as for health, mean a
// fixed amount.
const DailyOffer DailyOffers::kRubies{ADS_REWARD_TYPE::rubies, 30, 99, MarketTexts::kStartRubies};
const DailyOffer DailyOffers::kSilver{ADS_REWARD_TYPE::silver, 5, 8, MarketTexts::kStartSilver};
const DailyOffer DailyOffers::kResource{ADS_REWARD_TYPE::resource, 2, 4, MarketTexts::kStartResource};
const DailyOffer DailyOffers::kHealth{ADS_REWARD_TYPE::health, 8, 8, MarketTexts::kStartHealth};
const DailyOffer DailyOffers::kEnergy{ADS_REWARD_TYPE::energy, 12, 12, MarketTexts::kStartEnergy};
const DailyOffer DailyOffers::kUpgrade{ADS_REWARD_TYPE::upgrade, 3, 7, MarketTexts::kStartUpgrade};

// Silver, 5 to 8, calls Range(5, 9) and can yield 5, 6, 7 or 8.
int DrawAmount(const DailyOffer& offer) {
    if (offer.least == offer.most) return offer.least;  // a fixed amount draws nothing
    return engine::Random::Range(offer.least, offer.most + 1);  // the integer draw leaves out its upper end
}
