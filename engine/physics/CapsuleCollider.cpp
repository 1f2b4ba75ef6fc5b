/*
 * Reduces a scaled capsule to a world segment and a radius, which is how the overlap tests take
 * it.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

ColliderShape CapsuleCollider::WorldShape() const {
    const Transform* t = transform();
    const Vector3 s = t->lossyScale();
    const float scales[3] = {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
    const int along = static_cast<int>(direction);
    const float across = std::max(scales[(along + 1) % 3], scales[(along + 2) % 3]);
    const float r = std::fabs(radius) * across;
    // Half the height minus one cap: height 2 and radius 0.5 give 0.5 each way. Clamping at 0
    // makes short capsules spheres.
    const float inner = std::max(0.0f, std::fabs(height) * scales[along] * 0.5f - r);
    static constexpr Vector3 kAxes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    const Vector3 c = t->TransformPoint(center);
    const Vector3 d = t->rotation() * kAxes[along] * inner;
    return ColliderShape::Capsule(c - d, c + d, r);
}

}  // namespace engine
