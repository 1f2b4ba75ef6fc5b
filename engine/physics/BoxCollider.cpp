/*
 * Builds the world box from the Transform: position moves the centre, rotation turns the unit
 * axes, and scale affects only the half sizes.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Transform.h"

namespace engine {

ColliderShape BoxCollider::WorldShape() const {
    const Transform* t = transform();
    const Quaternion r = t->rotation();
    const Vector3 axes[3] = {r * Vector3::right(), r * Vector3::up(), r * Vector3::forward()};
    return ColliderShape::Box(t->TransformPoint(center), axes, Vector3::Scale(size, t->lossyScale()) * 0.5f);
}

}  // namespace engine
