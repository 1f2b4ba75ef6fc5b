#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// A half-line from `origin` along `direction` (kept of unit length, or zero when given none).
struct Ray {
    Ray() = default;
    Ray(Vector3 from, Vector3 along) : origin(from), direction(along.normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }

    Vector3 origin;
    Vector3 direction;
};

}  // namespace engine
