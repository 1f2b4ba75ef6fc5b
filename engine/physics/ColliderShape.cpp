/*
 * Builds the world shapes and their enclosing boxes. The factories drop the signs of radii and
 * half sizes, since a mirrored scale can make them negative and would turn the bounds inside out.
 */
#include "engine/physics/ColliderShape.h"

#include <cmath>

namespace engine {

ColliderShape ColliderShape::Sphere(Vector3 center, float radius) {
    ColliderShape s;
    s.kind = Kind::Sphere;
    s.center = center;
    s.radius = std::fabs(radius);
    return s;
}

ColliderShape ColliderShape::Box(Vector3 center, const Vector3 (&axes)[3], Vector3 halfExtents) {
    ColliderShape s;
    s.kind = Kind::Box;
    s.center = center;
    for (int i = 0; i < 3; ++i) s.axis[i] = axes[i];
    s.halfExtents = {std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)};
    return s;
}

ColliderShape ColliderShape::Capsule(Vector3 a, Vector3 b, float radius) {
    ColliderShape s;
    s.kind = Kind::Capsule;
    s.a = a;
    s.b = b;
    // The midpoint gives capsules a centre too, though the segment ends define the shape.
    s.center = (a + b) * 0.5f;
    s.radius = std::fabs(radius);
    return s;
}

Bounds ColliderShape::WorldBounds() const {
    switch (kind) {
        case Kind::Sphere:
            return Bounds::FromCenterExtents(center, {radius, radius, radius});
        case Kind::Capsule: {
            Bounds b{a, a};
            // The box first spans both segment ends, then grows by the radius on every side.
            b.Encapsulate(this->b);
            const Vector3 r{radius, radius, radius};
            return {b.min - r, b.max + r};
        }
        case Kind::Box: {
            Vector3 e;
            for (int k = 0; k < 3; ++k) {
                const Vector3 u = axis[k] * (k == 0 ? halfExtents.x : k == 1 ? halfExtents.y : halfExtents.z);
                // Each turned half axis adds its absolute reach. A unit half-size cube turned 45
                // degrees about Y reaches 0.707 + 0.707 = 1.414 along X.
                e += Vector3{std::fabs(u.x), std::fabs(u.y), std::fabs(u.z)};
            }
            return Bounds::FromCenterExtents(center, e);
        }
    }
    return {center, center};
}

}  // namespace engine
