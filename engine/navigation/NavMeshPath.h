#pragma once

#include "engine/math/Vector3.h"

#include <vector>

namespace engine {

// A planned path: its corners from the start to the end point, straight lines between them.
// `partial` when the destination cannot be reached and the path ends at the nearest point that can.
struct NavMeshPath {
    std::vector<Vector3> corners;
    bool partial = false;

    float length() const {
        float sum = 0.0f;
        for (size_t i = 1; i < corners.size(); ++i) sum += Vector3::Distance(corners[i - 1], corners[i]);
        return sum;
    }
};

}  // namespace engine
