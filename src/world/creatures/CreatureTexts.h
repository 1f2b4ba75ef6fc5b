#pragma once

#include <string_view>

// Animator parameters of the animals' models, matched exactly by the art data.
struct CreatureTexts {
    static constexpr std::string_view kWalk = "walk";
    static constexpr std::string_view kRun = "run";
    static constexpr std::string_view kEat = "eat";
    static constexpr std::string_view kHowl = "howl";
    static constexpr std::string_view kIdle = "idle";
    static constexpr std::string_view kAttack = "attack";
    static constexpr std::string_view kDie = "die";
};
