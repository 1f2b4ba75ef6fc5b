#pragma once

namespace engine {

// What the navmesh is built for: the agent's size and reach, and the voxel size Recast samples
// the world with (smaller is finer and slower; memory grows with the inverse square of cellSize).
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;     // the mesh keeps this far from walls, obstacles and drops
    float agentHeight = 2.0f;     // clearance needed under an overhang
    float agentMaxClimb = 0.4f;   // highest step walked up or down
    float agentMaxSlope = 45.0f;  // steepest walkable ground, degrees
    float cellSize = 0.3f;        // voxel width and depth
    float cellHeight = 0.1f;      // voxel height
};

}  // namespace engine
