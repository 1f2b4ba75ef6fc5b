#pragma once

#include "engine/navigation/DetourHandles.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshGeometry.h"

#include <string>

namespace engine {

struct BuiltNavMesh {
    DetourMesh mesh;
    int polygonCount = 0;
    std::string error;  // why there is no mesh
};

// Voxelizes the ground with Recast, fills the obstacle boxes in solid, keeps `agentRadius` off
// every wall and edge, and turns the result into a single-tile Detour navmesh.
BuiltNavMesh BuildNavMesh(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings);

}  // namespace engine
