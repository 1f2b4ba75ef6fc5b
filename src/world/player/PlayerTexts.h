#pragma once

#include <array>
#include <string_view>

#include "world/WorldTexts.h"

// Names the local player's controller shares with the scene and art data, matched exactly.
struct PlayerTexts {
    // Animator bools of the player's model.
    static constexpr std::string_view kBaseMove = "base_move";
    static constexpr std::string_view kAimMove = "aim_move";
    static constexpr std::string_view kInAim = "inaim";
    static constexpr std::string_view kOutAim = "outaim";
    static constexpr std::string_view kAttack = "attack";
    static constexpr std::string_view kAttackLeft = "attack_l";
    static constexpr std::string_view kAttackRight = "attack_r";
    static constexpr std::string_view kEndAttack = "end_attack";
    static constexpr std::string_view kRoll = "roll";
    static constexpr std::string_view kBlock = "block";
    static constexpr std::string_view kFailBlock = "failblock";
    static constexpr std::string_view kShoot = "shoot";
    static constexpr std::string_view kTakeDamage = "takedamage";
    static constexpr std::string_view kTakeLoot = "takeloot";
    static constexpr std::string_view kTakeResource = "takeresource";
    static constexpr std::string_view kTakeBox = "takebox";
    // Animator floats of the player's model.
    static constexpr std::string_view kBaseSpeed = "base_speed";
    static constexpr std::string_view kHorizontal = "Horizontal";
    static constexpr std::string_view kVertical = "Vertical";
    static constexpr std::string_view kOtherStateNum = "other_state_num";
    static constexpr std::string_view kAttackLeftNum = "attack_l_num";
    static constexpr std::string_view kAttackRightNum = "attack_r_num";
    // The state the block plays by name.
    static constexpr std::string_view kOtherState = "BT Other State";

    static constexpr std::array<std::string_view, 16> kBools = {
        kBaseMove, kAimMove, kInAim,  kOutAim,     kAttack,   kAttackLeft, kAttackRight, kEndAttack,
        kRoll,     kBlock,   kFailBlock, kShoot, kTakeDamage, kTakeLoot, kTakeResource, kTakeBox};
    static constexpr std::array<std::string_view, 7> kFloats = {
        kBaseSpeed, kHorizontal, kVertical, kOtherStateNum, kAttackLeftNum, kAttackRightNum, WorldTexts::kMoveMultiplier};

    // The activity the state report sends while the player walks.
    static constexpr std::string_view kStatusWalk = "base_move";

    // Keys of the desktop player's controls.
    static constexpr std::string_view kKeyEvade = "space";
    static constexpr std::string_view kKeyBlock = "v";
    static constexpr std::string_view kKeyFast = "g";
    static constexpr std::string_view kKeySlow = "f";
    // Only with the developer option: health and energy at will.
    static constexpr std::string_view kKeyRestore = "p";
};
