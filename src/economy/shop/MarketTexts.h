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
