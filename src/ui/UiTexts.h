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
};
