#pragma once

#include <string_view>

// Texts and numbers of the map, the market, the mail window, the daily-reward strip and chat.
struct WorldScreensTexts {
    // Seconds of game time after the map closes until its quest rows go.
    static constexpr float kMapRowsLinger = 0.5f;

    // Sent to the analytics service whenever the market opens.
    static constexpr std::string_view kShowModuleMarket = "show_module_market";

    // The mail window numbers its rows from here, and gives each this much height.
    static constexpr int kFirstMailId = 1000;
    static constexpr float kMailRowHeight = 180;
    static constexpr std::string_view kMailCleared = "all mails clear";

    // The daily-reward strip's title.
    static constexpr std::string_view kDailyRewardsEn = "Daily rewards";
    static constexpr std::string_view kDailyRewardsRu = "Ежедневные награды";

    // The achievement banner: shown after the first wait, hidden after the second (real time).
    static constexpr float kBannerDelay = 0.1f;
    static constexpr float kBannerShown = 2.3f;

    // The key that opens the chat input and, typed into it, sends the line.
    static constexpr std::string_view kChatKey = "return";
};
