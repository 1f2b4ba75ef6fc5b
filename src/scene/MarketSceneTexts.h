/*
 * Keeps the market's object names, such as buttonBuy, beside the captions a player reads, such as
 * Buy, as compile-time constants with no state.
 */
#pragma once

#include <string_view>

// Names and captions of the market's buff offers, prompts and daily offers.
struct MarketSceneTexts {
    // The spelling here and in the next name is part of the object's name, so a lookup has to use
    // the same letters.
    static constexpr std::string_view kPromptDuration = "moduleWarningBuyBuffDuratation";
    static constexpr std::string_view kPromptIncrease = "moduleWarningBuyBuffIncreace";
    static constexpr std::string_view kBuy = "buttonBuy";
    static constexpr std::string_view kCancel = "buttonCancel";
    static constexpr std::string_view kBuyCaption = "Buy";
    static constexpr std::string_view kCancelCaption = "Cancel";
    static constexpr std::string_view kDurationTitle = "Longer food buffs";
    static constexpr std::string_view kIncreaseTitle = "Stronger character";
    static constexpr std::string_view kConfirm = "Buy this buff for rubies?";
    // The leading space lets this follow a number directly: 7 becomes "7 days".
    static constexpr std::string_view kDays = " days";
    static constexpr std::string_view kIndicatorMarket = "indicator_market";
    static constexpr std::string_view kIndicatorFreeGet = "indicator_market_free_get";
};
