#pragma once

// Settings of the local player's controls. The scene builder reads them; the command line may set
// them before the scene is built.
struct PlayerSettings {
    // The P key (health and energy at will), for testing by hand: --developer.
    bool developerKeys = false;

    // The settings of this process.
    static PlayerSettings& Current();
};
