#pragma once

#include <string_view>

// Texts of the screens that the screen controller compares or shows.
struct UiTexts {
    // The label of a character slot button that cannot hold a character.
    static constexpr std::string_view kAddSlotLabel = "add a slot";

    // Floating notices of an item refused for lack of room and of a payment short of rubies.
    static constexpr std::string_view kTakeLootFailEn = "Insufficient inventory space";
    static constexpr std::string_view kTakeLootFailRu = "Недостаточно места в инвентаре";
    static constexpr std::string_view kBuyRubiesFailEn = "Not enough rubies";
    static constexpr std::string_view kBuyRubiesFailRu = "Недостаточно рубинов";

    // Analytics events of world entry, with and without the game server.
    static constexpr std::string_view kLoadGameOnline = "load_game_online";
    static constexpr std::string_view kLoadGameOffline = "load_game_offline";
    // The first tutorial's quest, and the item a character receives with it.
    static constexpr std::string_view kTutorialQuest = "100";
    static constexpr std::string_view kTutorialItem = "7000";

    // Notices of a sale ("-3 Wood") and of a repair-all's coins ("-0 Gold 1 Silver 20 Bronze").
    static constexpr std::string_view kSaleNoticeSign = "-";

    // A quest reward's count follows this mark.
    static constexpr std::string_view kQuestRewardCount = "x";
};
