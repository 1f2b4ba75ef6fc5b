#pragma once

#include <string_view>

// Texts of the rewarded videos.
struct AdsTexts {
    // The message box when no video is ready.
    static constexpr std::string_view kNoAds = "NONE ADS";
    // The label of a fresh no-ads buff (a permanent one shows its count).
    static constexpr std::string_view kNoAdsLabel = "PROTECTED";
    // Debug lines.
    static constexpr std::string_view kNotLoaded = "Реклама не загруженна";
    static constexpr std::string_view kReady = "Реклама готова к просмотру ";
    // Analytics events of rewards earned.
    static constexpr std::string_view kDoneRessurection = "done_ressurection";
    static constexpr std::string_view kDoneRubies = "done_rubies";
    static constexpr std::string_view kDoneSilver = "done_silver";
    static constexpr std::string_view kDoneHealth = "done_health";
    static constexpr std::string_view kDoneEnergy = "done_energy";
    static constexpr std::string_view kDoneResource = "done_resource";
    static constexpr std::string_view kDoneUpgrade = "done_upgrade";
    static constexpr std::string_view kDailyRubyDone = "daily_ruby_done";
    // The application and the one ad unit of this machine's stand-in service.
    static constexpr std::string_view kLocalAppId = "local-rewarded-app";
    static constexpr std::string_view kLocalAdUnit = "local-rewarded-video";
};
