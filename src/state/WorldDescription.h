#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "state/ConfigRefs.h"
#include "state/EnumText.h"

// The shape a world piece is drawn with. `Plane` is flat ground or road: a rectangle of the piece's
// x-z size.
enum class WorldShape { Box, Sphere, Capsule, Plane };

template <>
struct EnumNames<WorldShape> {
    using E = WorldShape;
    static constexpr std::array<EnumMember<E>, 4> members{
        {{E::Box, "Box"}, {E::Sphere, "Sphere"}, {E::Capsule, "Capsule"}, {E::Plane, "Plane"}}};
};

// A box in world space: centre and full size.
struct WorldBox {
    engine::Vector3 position;
    engine::Vector3 size;
};

// One authored piece of a tile layer, in world space.
struct WorldPiece {
    std::string name;
    WorldShape shape = WorldShape::Box;
    engine::Vector3 position;
    engine::Vector3 size = engine::Vector3::one();
    float rotationY = 0;  // degrees about y
    engine::Color color = engine::Color::white();
    // The navmesh goes around it (its footprint for a tree is its trunk).
    bool solid = false;
    // A roof: hidden while the player's roof probe is inside this trigger box.
    std::optional<WorldBox> roofTrigger;
};

// The nine layers of a tile, in the order the tile builds them.
struct WorldTileLayers {
    std::vector<WorldPiece> terrain, stones, stones2, trees, road, grass, grass2, grass3, buildings;
};

struct WorldTile {
    std::string name;
    engine::Vector3 center;
    float size = 64;  // side of the square
    std::vector<std::string> neighbors;  // names of other tiles
    WorldTileLayers layers;
};

// Where a unit is placed: a spawn point or a non-player character.
struct WorldUnitPlace {
    std::string name;  // the scene object's name
    UnitDataRef unit;
    engine::Vector3 position;
    float rotationY = 0;
};

struct WorldResurrectionPoint {
    std::string name;
    std::string tile;  // the tile it belongs to
    engine::Vector3 position;
};

// The default world as authored in assets: the tiles with their layers, the spawn points, the rocks
// shown only near the player, the start point, the resurrection points and the NPCs' places.
struct WorldDescription {
    std::vector<WorldTile> tiles;
    std::vector<WorldUnitPlace> spawnPoints;
    std::vector<WorldPiece> rocks;
    engine::Vector3 startPoint;
    float startRotationY = 0;
    std::vector<WorldResurrectionPoint> resurrectionPoints;
    std::vector<WorldUnitPlace> npcs;

    const WorldTile* FindTile(const std::string& name) const {
        for (const WorldTile& tile : tiles)
            if (tile.name == name) return &tile;
        return nullptr;
    }
};
