#pragma once

#include <string_view>

// Names combat shares with the scene, the art data and the analytics service, matched exactly.
struct CombatTexts {
    // Tags of live creatures' colliders, of dead creatures and of the local player's body.
    static constexpr std::string_view kTagEnemy = "Enemy";
    static constexpr std::string_view kTagDeathEnemy = "DeathEnemy";
    static constexpr std::string_view kTagPlayerOnline = "PlayerOnline";

    // The analytics event of the kill counter, followed by the count in decimal.
    static constexpr std::string_view kKillsCountEvent = "kills_count = ";

    // Animator parameters of the player's model that the combat actions drive.
    static constexpr std::string_view kAttack = "attack";
    static constexpr std::string_view kAttackLeft = "attack_l";
    static constexpr std::string_view kAttackRight = "attack_r";
    static constexpr std::string_view kAttackLeftNum = "attack_l_num";
    static constexpr std::string_view kAttackRightNum = "attack_r_num";
    static constexpr std::string_view kEndAttack = "end_attack";
    static constexpr std::string_view kAimMove = "aim_move";
    static constexpr std::string_view kBlock = "block";
    static constexpr std::string_view kRoll = "roll";
    static constexpr std::string_view kTakeDamage = "takedamage";
    static constexpr std::string_view kFailBlock = "failblock";
    static constexpr std::string_view kShoot = "shoot";
    static constexpr std::string_view kOtherStateNum = "other_state_num";
    // The animator state the counter stance replays while a block is hit.
    static constexpr std::string_view kOtherState = "BT Other State";
};
