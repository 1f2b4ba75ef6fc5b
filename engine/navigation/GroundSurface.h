#pragma once

#include "engine/math/Vector3.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

// The declared ground triangles, bucketed over x and z, for the exact height of the ground at a
// point. Recast's mesh floats up to a voxel above the ground; path corners are put back on it.
class GroundSurface {
public:
    void Build(const std::vector<Vector3>& vertices, const std::vector<int>& triangles);
    void Clear();

    // Height of the ground at (x, z): of the triangles above or below the point, the one
    // nearest `nearY`. None off the ground.
    std::optional<float> HeightAt(float x, float z, float nearY) const;

private:
    struct Triangle {
        Vector3 a, b, c;
    };

    std::vector<Triangle> triangles_;
    std::vector<uint32_t> cellStart_;
    std::vector<uint32_t> cellTriangles_;
    float minX_ = 0, minZ_ = 0, cell_ = 1;
    int columns_ = 0, rows_ = 0;
};

}  // namespace engine
