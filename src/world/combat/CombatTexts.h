#pragma once

#include <string_view>

// Names combat shares with the scene, the art data and the analytics service, matched exactly. The
// animator parameters of the player's model are the player's (PlayerTexts.h).
struct CombatTexts {
    // Tags of live creatures' colliders, of dead creatures and of the local player's body.
    static constexpr std::string_view kTagEnemy = "Enemy";
    static constexpr std::string_view kTagDeathEnemy = "DeathEnemy";
    static constexpr std::string_view kTagPlayerOnline = "PlayerOnline";

    // The analytics event of the kill counter, followed by the count in decimal.
    static constexpr std::string_view kKillsCountEvent = "kills_count = ";
};
