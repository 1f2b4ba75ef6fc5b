#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule around `center` along one of the object's axes: `height` end to end (caps
// included), `radius` across. A height below twice the radius gives a sphere.
class CapsuleCollider final : public Collider {
public:
    enum class Direction { X = 0, Y = 1, Z = 2 };

    float radius = 0.5f;
    float height = 2.0f;
    Direction direction = Direction::Y;

    ColliderShape WorldShape() const override;
};

}  // namespace engine
