#pragma once

#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshObstacleBox.h"

#include <vector>

namespace engine {

// What the scene declares for the navmesh: walkable ground as triangles (three vertex indices
// each, either winding) and solid obstacle boxes.
struct NavMeshGeometry {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    std::vector<NavMeshObstacleBox> obstacles;

    bool empty() const { return triangles.empty(); }
};

}  // namespace engine
