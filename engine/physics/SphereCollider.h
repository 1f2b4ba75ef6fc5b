#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere around `center`; its world radius is `radius` times the largest axis of the lossy scale.
class SphereCollider final : public Collider {
public:
    float radius = 0.5f;

    ColliderShape WorldShape() const override;
};

}  // namespace engine
