#pragma once

#include <string_view>

// Texts of the screens that the screen controller compares or shows.
struct UiTexts {
    // The label of a character slot button that cannot hold a character.
    static constexpr std::string_view kAddSlotLabel = "add a slot";
};
