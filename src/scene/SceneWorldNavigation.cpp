/*
 * Feeds the world description to the navmesh as ground rectangles and obstacle boxes, then builds
 * it. Everything has to be declared before the build, and a failed build drops the declarations
 * and returns false.
 */
#include "scene/SceneWorldNavigation.h"

#include "engine/math/Quaternion.h"
#include "engine/services/Log.h"

namespace {

// Only a tree's trunk stands in the way; its crown is overhead.
constexpr float kTrunkShare = 0.3f;
// The room a standing NPC takes.
constexpr engine::Vector3 kNpcFootprint{0.8f, 1.8f, 0.8f};

void AddObstacle(engine::NavMeshWorld& navigation, const WorldPiece& piece, float footprintShare = 1) {
    if (!piece.solid) return;
    // Only width and depth shrink: a tree 2 units wide with a share of 0.3 blocks 0.6 units, at
    // its full height.
    const engine::Vector3 size{piece.size.x * footprintShare, piece.size.y, piece.size.z * footprintShare};
    navigation.AddObstacleBox(piece.position, size, engine::Quaternion::Euler(0, piece.rotationY, 0));
}

}  // namespace

void DeclareWorldNavigation(engine::NavMeshWorld& navigation, const WorldDescription& world) {
    for (const WorldTile& tile : world.tiles) {
        navigation.AddGroundRect(tile.center, tile.size, tile.size);
        const WorldTileLayers& l = tile.layers;
        for (const auto* layer : {&l.terrain, &l.stones, &l.stones2, &l.road, &l.grass, &l.grass2, &l.grass3,
                                  &l.buildings})
            for (const WorldPiece& piece : *layer) AddObstacle(navigation, piece);
        for (const WorldPiece& tree : l.trees) AddObstacle(navigation, tree, kTrunkShare);
    }
    for (const WorldPiece& rock : world.rocks) AddObstacle(navigation, rock);
    // An NPC's position is at its feet while a box is centred, so it is raised by 0.9, half of
    // 1.8.
    for (const WorldUnitPlace& npc : world.npcs)
        navigation.AddObstacleBox(npc.position + engine::Vector3(0, kNpcFootprint.y / 2, 0), kNpcFootprint);
}

bool BuildWorldNavigation(engine::NavMeshWorld& navigation, const WorldDescription& world) {
    DeclareWorldNavigation(navigation, world);
    if (navigation.Build()) return true;
    engine::Log::Error("the world's navmesh could not be built; the world has no navigation");
    navigation.ClearGeometry();
    return false;
}
