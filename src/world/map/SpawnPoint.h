#pragma once

#include <optional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "state/ConfigRefs.h"
#include "state/Item.h"

class LootData;
class Options;

// A fixed point of the world that owns one unit: a creature or a resource node.
class SpawnPoint : public engine::Component {
public:

    UnitDataRef unit;  // configured with the scene
    engine::Ref<engine::GameObject> UnitObject;  // the created unit; none while absent
    engine::Ref<Options> options;  // the created creature's state
    engine::Ref<LootData> resource;  // the created resource node's loot container
    engine::Ref<engine::GameObject> resourceModel;  // a resource node's model (its first child)
    engine::Ref<engine::Animator> resourceAnimator;  // a node's opening animator (its second child's)
    bool UnitLive = false;
    float UnitRespawnTime = 0;
    std::optional<std::string> clusterName, master, respawnTime, status;
    bool isActive = false;  // the unit is present or due
    int respawning = 0;  // seconds left until the unit may come back

    // A resource point's unit is a gatherable node; any other unit is a creature.
    bool IsResourcePoint() const;

    // A creature point near the player's model creates its unit at once; resource points wait for
    // the game tick.
    void Start() override;

    // Once a game second for a creature point: counts an absent unit back (it comes back only near
    // the player) and hides, shows or removes the present one by the player's distance.
    void RefreshUnitStatus();
    // Once a game second, after RefreshUnitStatus: the present creature's leash, death and corpse.
    void SpawnUpdate();
    void CheckStatusUnit();
    // Warps a straying creature back to the point, unless it is busy with the player or dead.
    void ReturnToSpawnPoint();
    // Once a game second for a resource point, before its state is stored: hides or removes the node
    // by the player's distance and counts a depleted node back.
    void RefreshResourceStatus();
    // Creates the point's unit from its template, resets its respawn values and rolls its loot.
    void InitializeUnit();
    // Rolls the creature's or the node's loot from the unit's drop table.
    void InitializeLoot();
    // The node was emptied: it is due again after the unit's respawn time.
    void ResourceDepleted();
    // Creates a creature point's unit as InitializeUnit does, keeping the respawn values.
    void SpawnUnit();
    // Dresses the creature's model in the unit's skin and its set's armour, trousers, gloves and boots.
    void RefreshStats();

    // Spawning and removal distances from the player's model.
    static constexpr float kSpawnDistance = 30;
    static constexpr float kRemoveDistance = 35;
    // A returning creature counts as back within this distance of the point.
    static constexpr float kReturnedDistance = 3;
    // A creature's loot roll stops once it holds more entries than this.
    static constexpr size_t kCreatureLootLimit = 5;
    static constexpr size_t kResourceLootLimit = 6;

private:
    // The unit's object under the point at local zero; none (logged) without a unit or its template.
    engine::GameObject* CreateUnitObject();
    // Binds a created creature to the point and its unit, then rolls its loot.
    void SetUpCreature(engine::GameObject& made);
    // Appends the applying drop rows to `loot` until it holds more than `limit` entries.
    void RollLoot(ItemList& loot, size_t limit) const;
    // Distance to the player's model; none without a player.
    std::optional<float> PlayerDistance() const;
};
