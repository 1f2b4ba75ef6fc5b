#pragma once

#include <string_view>

#include "world/WorldTexts.h"

// Names and tags of the default world's scene objects (the paths tests and scripts use).
struct WorldSceneTexts {
    // Children of "World".
    static constexpr std::string_view kMap = "Map";
    static constexpr std::string_view kSpawnPoints = "SpawnPoints";
    static constexpr std::string_view kRocks = "Rocks";
    static constexpr std::string_view kRessurectionPoints = "RessurectionPoints";
    static constexpr std::string_view kNpc = "NPC";

    // A tile's layer roots: the terrain under the tile, the others under its "props".
    static constexpr std::string_view kProps = "props";
    static constexpr std::string_view kTerrain = "terrain";
    static constexpr std::string_view kRoads = "roads";
    static constexpr std::string_view kBuildings = "buildings";
    static constexpr std::string_view kRoofTrigger = "roofTrigger";

    // The streaming probe's radius (the probe is under the player's proxy), and the roof probe on the
    // player's model.
    static constexpr float kStreamingProbeRadius = 24;
    static constexpr std::string_view kRoofProbe = "roofProbe";

    // Parts of unit templates.
    static constexpr std::string_view kModel = "model";
    static constexpr std::string_view kOpened = "opened";
    static constexpr std::string_view kWeapon = "weapon";
    static constexpr std::string_view kAttackCollider = "attackCollider";
    static constexpr std::string_view kSelectSprite = "selectSprite";
    static constexpr std::string_view kHips = "hips";

    // Tags the interaction and combat code look for.
    static constexpr std::string_view kTagEnemy = "Enemy";
    static constexpr std::string_view kTagResource = WorldTexts::kTagResource;
    static constexpr std::string_view kTagChest = WorldTexts::kTagChest;

    // The opening animator's bools of a resource node.
    static constexpr std::string_view kIdle = "Idle";
    static constexpr std::string_view kOpen = "Open";

    // Units told apart by name where the species list of the world code has none.
    static constexpr std::string_view kZombie = "Zombie";
    static constexpr std::string_view kBanditChief = "Bandit chief";
    static constexpr std::string_view kChest = "Chest";
};
