#pragma once

#include <string_view>

// Analytics events of the market's daily offers, sent when an offer is pressed.
struct MarketTexts {
    static constexpr std::string_view kStartRubies = "start_rubies";
    static constexpr std::string_view kStartSilver = "start_silver";
    static constexpr std::string_view kStartResource = "start_resource";
    static constexpr std::string_view kStartHealth = "start_health";
    static constexpr std::string_view kStartEnergy = "start_energy";
    static constexpr std::string_view kStartUpgrade = "start_upgrade";
};

// The store's product identifiers, and the endings of the grant records in the character's purchase
// list: the amount or bundle number, then ":1" when granted, ":0" when not, or for a bundle ";" and
// the number of its entries delivered before it failed.
struct ShopTexts {
    static constexpr std::string_view kRuby780 = "ruby_780";
    static constexpr std::string_view kRuby3440 = "ruby_3440";
    static constexpr std::string_view kRuby9600 = "ruby_9600";
    static constexpr std::string_view kRuby21600 = "ruby_21600";
    static constexpr std::string_view kRuby61000 = "ruby_61000";
    static constexpr std::string_view kGold1 = "gold_1";
    static constexpr std::string_view kGold2 = "gold_2";
    static constexpr std::string_view kGold3 = "gold_3";
    static constexpr std::string_view kPromoNewbie = "promo_newbie";
    static constexpr std::string_view kPromoAdventurer = "promo_adventurer";
    static constexpr std::string_view kResourceSmall = "resource_small";
    static constexpr std::string_view kResourceMedium = "resource_medium";
    static constexpr std::string_view kResourceLarge = "resource_large";
    static constexpr std::string_view kPromoAlpha = "promo_alpha";
    static constexpr std::string_view kPromoButterfly = "promo_butterfly";

    static constexpr std::string_view kGranted = ":1";
    static constexpr std::string_view kNotGranted = ":0";
    static constexpr std::string_view kBundleBrokeAfter = ";";
};
