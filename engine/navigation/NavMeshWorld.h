#pragma once

#include "engine/core/SceneSystem.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshPath.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class NavMeshAgent;

// The navigation of one scene (added by the first agent, or by the scene builder through
// `GetOrAddSystem`). The scene declares the walkable ground and the obstacle boxes; the
// navmesh is built with Recast when the scene reports it is loaded (or on `Build()`), and
// Detour plans over it. The agents advance in the frame's agents step, in creation order.
//
// Agents plan with a Detour query and follow the corners themselves rather than through a
// DetourCrowd: the crowd's steering (acceleration, avoidance, corridor re-planning) would not
// give the exact `min(speed * dt, left)` motion and arrival times the game and its tests rely on.
class NavMeshWorld final : public SceneSystem {
public:
    NavMeshWorld();
    ~NavMeshWorld() override;
    NavMeshWorld(const NavMeshWorld&) = delete;
    NavMeshWorld& operator=(const NavMeshWorld&) = delete;

    // Read when the mesh is built.
    NavMeshBuildSettings settings;

    // Walkable ground: triangles as vertex index triples. Refused (logged, false) when an index
    // is out of range, the count is not a multiple of three, or a vertex is not finite.
    bool AddGround(const std::vector<Vector3>& vertices, const std::vector<int>& triangles);
    // A flat rectangle of ground centred on `center`, `sizeX` by `sizeZ`.
    bool AddGroundRect(Vector3 center, float sizeX, float sizeZ);
    // A solid box the mesh goes around. Refused (logged, false) when not finite.
    bool AddObstacleBox(Vector3 center, Vector3 size, Quaternion rotation = Quaternion::identity());
    // Forgets the declarations (the built mesh stays until the next Build).
    void ClearGeometry();
    const NavMeshGeometry& geometry() const { return geometry_; }

    // Builds the navmesh from the declarations, replacing any earlier one. On failure (logged,
    // false) there is no mesh. Agents keep the paths they have.
    bool Build();
    bool built() const;
    int polygonCount() const { return polygonCount_; }

    // The nearest point of the navmesh to `position`, within a few metres; none without a mesh
    // or off it. A point over the mesh keeps its x and z and is put on the ground.
    std::optional<Vector3> SamplePosition(Vector3 position) const;
    // A path from `from` to `to` along the navmesh, straight between its corners. The start is
    // `from` as given when it lies over the mesh; the end is `to` on the ground, or the nearest
    // reachable point (`partial`). None without a mesh or when either end is far off it.
    std::optional<NavMeshPath> CalculatePath(Vector3 from, Vector3 to) const;

    void OnSceneLoaded(Scene& scene) override;
    void AgentsStep(Scene& scene, float dt) override;
    void OnObjectsMoved(Scene& from, Scene& to) override;

private:
    friend class NavMeshAgent;
    struct Detour;

    void Register(NavMeshAgent* agent);
    void Unregister(NavMeshAgent* agent);

    NavMeshGeometry geometry_;
    std::unique_ptr<Detour> detour_;
    int polygonCount_ = 0;
    std::vector<NavMeshAgent*> agents_;  // creation order; null where one has gone
    size_t holes_ = 0;
};

}  // namespace engine
