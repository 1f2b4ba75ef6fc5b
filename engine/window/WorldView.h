#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;

// The main camera's view of the world: camera-space points (x right, y up, z ahead) and their
// perspective projection onto the picture, as Camera::WorldToScreenPoint places them.
struct WorldView {
    // The most points a clipped polygon of up to kMaxCorners corners can have.
    static constexpr int kMaxCorners = 8;
    static constexpr int kMaxClipped = kMaxCorners + 5;

    Vector3 position;
    Quaternion inverse;
    float focalY = 1;  // pixels per unit of height at depth 1
    float nearPlane = 0.3f;
    float width = 0, height = 0;

    explicit WorldView(const Camera& camera);

    Vector3 Local(Vector3 world) const { return inverse * (world - position); }
    Vector3 LocalDirection(Vector3 world) const { return inverse * world; }
    // Picture pixels (y down from the top-left) of a camera-space point in front of the camera.
    Vector2 Project(Vector3 local) const {
        return {width * 0.5f + local.x * focalY / local.z, height * 0.5f - local.y * focalY / local.z};
    }
    // The part of a convex camera-space polygon (at most kMaxCorners corners) in front of the
    // near plane and within a band of one picture size round the picture, projected into `out`
    // (room for kMaxClipped points). Answers the number of points: below 3 when none of it shows.
    // The band keeps the rasteriser's coordinates small however close a corner comes.
    int ClipAndProject(const Vector3* polygon, int count, Vector2* out) const;
};

}  // namespace engine
