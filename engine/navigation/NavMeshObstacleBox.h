#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// A solid box the navmesh goes around (a rock, a wall, a building): world centre, full size
// along its own axes, and its rotation.
struct NavMeshObstacleBox {
    Vector3 center;
    Vector3 size;
    Quaternion rotation;
};

}  // namespace engine
