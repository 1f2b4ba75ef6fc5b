#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` around `center`, turned and scaled with the object.
class BoxCollider final : public Collider {
public:
    Vector3 size = Vector3::one();

    ColliderShape WorldShape() const override;
};

}  // namespace engine
