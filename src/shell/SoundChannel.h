#pragma once

// The effect channels of ManagerSound. Each plays one clip at a time; channels overlap.
struct SoundChannel {
    static constexpr int kInterface = 0;     // buttons, windows, pick-ups, quest and trade sounds
    static constexpr int kFootsteps = 1;     // with a volume given by the caller
    static constexpr int kPlayerWeapon = 2;  // the player's weapon and body
    static constexpr int kHits = 3;          // hits landed on enemies, enemies' blocks and reactions
    static constexpr int kDeaths = 4;        // deaths, crossbow shots, bolt hits, achievements
    static constexpr int kCount = 5;
};
