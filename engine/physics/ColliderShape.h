#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/Bounds.h"

namespace engine {

// A collider's shape in world space, as the overlap tests take it.
struct ColliderShape {
    enum class Kind { Sphere, Box, Capsule };

    Kind kind = Kind::Sphere;
    // Sphere and box: the centre. Capsule: the ends of its inner segment are `a` and `b`.
    Vector3 center;
    Vector3 a;
    Vector3 b;
    // Box: unit axes and half sizes along them.
    Vector3 axis[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    Vector3 halfExtents;
    // Sphere and capsule.
    float radius = 0.0f;

    static ColliderShape Sphere(Vector3 center, float radius);
    static ColliderShape Box(Vector3 center, const Vector3 (&axes)[3], Vector3 halfExtents);
    static ColliderShape Capsule(Vector3 a, Vector3 b, float radius);

    Bounds WorldBounds() const;
};

}  // namespace engine
