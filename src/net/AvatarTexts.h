#pragma once

#include <string_view>

// Names the avatars of other players share with the scene and art data, matched exactly.
struct AvatarTexts {
    // Reported activities, which are also the animator's bool parameters.
    static constexpr std::string_view kBaseMove = "base_move";
    static constexpr std::string_view kTakeLoot = "takeloot";
    static constexpr std::string_view kTakeResource = "takeresource";
    // The animator's walking speed.
    static constexpr std::string_view kBaseSpeed = "base_speed";

    // A followed record in this status sets the animator bool kAttack.
    static constexpr std::string_view kStatusAttackRightFast3 = "attack_r_fast_03";
    static constexpr std::string_view kAttack = "attack";

    static constexpr std::string_view kTagPlayerOnline = "PlayerOnline";
};
