#pragma once

#include <optional>
#include <string_view>

#include "state/Enumerations.h"

// The market's two ruby-priced buffs.
enum class MarketBuff { Duration, Increase };

// The ruby price of a market buff for 3, 7 or 14 days; none for any other number of days.
std::optional<int> MarketBuffPrice(MarketBuff buff, int days);

// One of the six daily offers paid with a rewarded video: its reward, the amount drawn from `least`
// to `most` (both ends included) and the analytics event of a press.
struct DailyOffer {
    ADS_REWARD_TYPE reward;
    int least;
    int most;
    std::string_view event;
};

struct DailyOffers {
    static const DailyOffer kRubies, kSilver, kResource, kHealth, kEnergy, kUpgrade;
};

// A new amount for the offer.
int DrawAmount(const DailyOffer& offer);
