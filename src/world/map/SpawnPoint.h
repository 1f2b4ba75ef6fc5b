#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "state/ConfigRefs.h"

// A fixed point of the world that owns one unit: a creature or a resource node.
class SpawnPoint : public engine::Component {
public:
    UnitDataRef unit;  // configured with the scene
    engine::Ref<engine::GameObject> UnitObject;  // the created unit; none while absent
    bool UnitLive = false;
    float UnitRespawnTime = 0;
    std::optional<std::string> clusterName, master, respawnTime, status;
    bool isActive = false;  // the unit is present or due
    int respawning = 0;  // seconds left until the unit may come back

    // Once a game second for a resource point, before its state is stored: hides or removes the node
    // by the player's distance and counts a depleted node back.
    void RefreshResourceStatus();
    // Creates the point's unit and resets its respawn values.
    void InitializeUnit();

    // Spawning and removal distances from the player's model.
    static constexpr float kSpawnDistance = 30;
    static constexpr float kRemoveDistance = 35;

private:
    // Distance to the player's model; none without a player.
    std::optional<float> PlayerDistance() const;
};
