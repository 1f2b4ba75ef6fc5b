/*
 * Builds the sphere's world shape afresh from the Transform on each call.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

ColliderShape SphereCollider::WorldShape() const {
    const Transform* t = transform();
    const Vector3 s = t->lossyScale();
    // Absolute values let mirrored axes count: scale (-3, 1, 2) gives 3.
    const float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    return ColliderShape::Sphere(t->TransformPoint(center), std::fabs(radius) * scale);
}

}  // namespace engine
