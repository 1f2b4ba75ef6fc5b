#pragma once

#include <string>
#include <vector>

#include "state/ConfigEntries.h"
#include "state/ConfigRefs.h"
#include "state/Enumerations.h"

// The definition of a creature, a humanoid enemy, an NPC, a resource node or the player's base values.
struct UnitData {
    std::string nameUnit;
    int id = 0;  // kill counters name units by it
    float health = 0, defence = 0, attack = 0, energy = 0;
    float hunger = 0;  // upper bound of the random time a creature stays hungry
    float decay = 0;  // seconds a dead unit stays
    float resistance = 1;  // stun resistance
    float criticalChanceBase = 0, criticalMultipleerBase = 0, regenerationHealthMultiplierBase = 1,
          regenerationEnergyMultiplierBase = 1, moveMultiplierBase = 1;
    float regeneration = 1, regenerationEnergy = 3;
    float walkSpeed = 0, runSpeed = 0, attackSpeed = 1, rotationSpeed = 0;
    float respawnTime = 0;
    float radius = 0;  // aggression radius, and how far from its spawn point the unit may go
    AssetName prefab;
    UnitType typeUnit = static_cast<UnitType>(0);
    EquipmentSetConfig UnitSet;
    AssetName UnitSkinTexture;
    std::vector<ItemsDropped> DropTable;
};
