#pragma once

#include <string_view>

// The stat rows of the item windows: each row object is named after the characteristic it shows, and
// the comparisons with worn items are rich text in two colours.
struct StatRowTexts {
    static constexpr std::string_view kAttack = "Attack";
    static constexpr std::string_view kDefence = "Defence";
    static constexpr std::string_view kHealth = "Health";
    static constexpr std::string_view kEnergy = "Energy";
    static constexpr std::string_view kRegeneration = "Regeneration";
    static constexpr std::string_view kRegenerationEnergyMultiplier = "RegenerationEnergyMultiplier";
    static constexpr std::string_view kRegenerationHealthMultiplier = "RegenerationHealthMultiplier";
    static constexpr std::string_view kCriticalMultiplier = "CriticalMultiplier";
    static constexpr std::string_view kMoveMultiplier = "MoveMultiplier";
    static constexpr std::string_view kCriticalChance = "CriticalChance";
    static constexpr std::string_view kCellsInventoryMain = "CellsInventoryMain";
    static constexpr std::string_view kCellsInventoryResource = "CellsInventoryResource";
    static constexpr std::string_view kDurability = "Durability";
    static constexpr std::string_view kDescription = "Description";

    // A worn item at least as good as the one shown, and one below it.
    static constexpr std::string_view kWornNotWorse = " | <color=#FF7455>-";
    static constexpr std::string_view kWornWorse = " | <color=#50E73C>+";
    static constexpr std::string_view kColorEnd = "</color>";
    static constexpr std::string_view kPercent = "%";
    static constexpr std::string_view kPlus = "+";
    static constexpr std::string_view kOf = "/";
};
