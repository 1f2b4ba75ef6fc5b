/*
 * Gives the bear and the fighters one spelling for each animator parameter they set.
 */
#pragma once

#include <string_view>

// Animator parameter names of the bear and the sword fighters.
struct CreatureAnimTexts {
    // The bear's states, set as bools; the fighters use "attack" too.
    static constexpr std::string_view kWalk = "walk";
    static constexpr std::string_view kRun = "run";
    static constexpr std::string_view kEat = "eat";
    static constexpr std::string_view kAttack = "attack";
    static constexpr std::string_view kDie = "die";

    static constexpr std::string_view kAimMove = "aim_move";
    static constexpr std::string_view kBaseMove = "base_move";
    static constexpr std::string_view kTakeDamage = "takedamage";
    static constexpr std::string_view kDeath = "death";
    static constexpr std::string_view kBlock = "block";
    static constexpr std::string_view kStun = "stun";
    static constexpr std::string_view kAttackFail = "attack_fail";
    // This and the next three are set as floats. Strafe writes the sine and cosine of the walking
    // direction to "Horizontal" and "Vertical".
    static constexpr std::string_view kBaseSpeed = "base_speed";
    static constexpr std::string_view kOtherStateNum = "other_state_num";
    static constexpr std::string_view kHorizontal = "Horizontal";
    static constexpr std::string_view kVertical = "Vertical";
    // Fired as a trigger, unlike the bools and floats above.
    static constexpr std::string_view kInAim = "inaim";
};
