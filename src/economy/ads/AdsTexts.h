#pragma once

#include <string_view>

// Texts of the rewarded videos.
struct AdsTexts {
    // The message box when no video is ready.
    static constexpr std::string_view kNoAds = "NONE ADS";
    // The analytics event of a resurrection video watched to its reward.
    static constexpr std::string_view kDoneRessurection = "done_ressurection";
    // The one ad unit of this machine's stand-in service.
    static constexpr std::string_view kLocalAdUnit = "local-rewarded-video";
};
