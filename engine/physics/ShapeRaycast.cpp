/*
 * Finds where a ray first enters a sphere, box or capsule. RaycastShape picks the routine by kind,
 * and the capsule reuses the sphere test for its ends. Each routine returns the entry distance, or
 * nothing when the ray misses or starts inside.
 */
#include "engine/physics/ShapeRaycast.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Below this a direction component counts as parallel to a slab, and a ray as parallel to an axis.
constexpr float kParallel = 1e-9f;

// Solves t*t + 2*b*t + c = 0 for the smaller root, which takes the direction as unit length. From
// 5 units before the centre of a sphere of radius 1, b is -5, c is 24 and disc is 1, so t is 4.
std::optional<float> RaySphere(const Ray& ray, Vector3 center, float radius) {
    const Vector3 m = ray.origin - center;
    const float c = Vector3::Dot(m, m) - radius * radius;
    if (c <= 0.0f) return std::nullopt;  // starts inside
    const float b = Vector3::Dot(m, ray.direction);
    if (b > 0.0f) return std::nullopt;  // outside and looking away
    const float disc = b * b - c;
    if (disc < 0.0f) return std::nullopt;
    return std::max(0.0f, -b - std::sqrt(disc));
}

std::optional<float> RayBox(const Ray& ray, const ColliderShape& box) {
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    bool inside = true;
    const Vector3 rel = ray.origin - box.center;
    const float half[3] = {box.halfExtents.x, box.halfExtents.y, box.halfExtents.z};
    for (int i = 0; i < 3; ++i) {
        const float o = Vector3::Dot(rel, box.axis[i]);
        const float d = Vector3::Dot(ray.direction, box.axis[i]);
        if (std::fabs(o) >= half[i]) inside = false;
        if (std::fabs(d) < kParallel) {
            if (std::fabs(o) > half[i]) return std::nullopt;
            continue;
        }
        float t1 = (-half[i] - o) / d;
        float t2 = (half[i] - o) / d;
        if (t1 > t2) std::swap(t1, t2);
        // The ray is in the box while it is in all three slabs, from the latest entry to the
        // earliest exit. With half 1, o -3 and d 1, this slab gives 2 to 4.
        enter = std::max(enter, t1);
        leave = std::min(leave, t2);
        if (enter > leave) return std::nullopt;
    }
    if (inside || leave < 0.0f || enter < 0.0f) return std::nullopt;
    return enter;
}

std::optional<float> RayCapsule(const Ray& ray, const ColliderShape& capsule) {
    const Vector3 axis = capsule.b - capsule.a;
    const float length2 = Vector3::Dot(axis, axis);
    if (length2 < kParallel) return RaySphere(ray, capsule.a, capsule.radius);
    const float r = capsule.radius;
    // Inside: nearer than the radius to the inner segment.
    const Vector3 m = ray.origin - capsule.a;
    const float along = std::clamp(Vector3::Dot(m, axis) / length2, 0.0f, 1.0f);
    // Needed before the sphere tests: a ray starting inside one end could otherwise report
    // entering the other.
    if ((ray.origin - (capsule.a + axis * along)).sqrMagnitude() <= r * r) return std::nullopt;

    std::optional<float> best;
    auto take = [&best](std::optional<float> t) {
        if (t && (!best || *t < *best)) best = t;
    };
    // The side: the infinite cylinder around the axis, kept where it lies between the ends.
    const Vector3 unit = axis * (1.0f / std::sqrt(length2));
    const Vector3 dPerp = ray.direction - unit * Vector3::Dot(ray.direction, unit);
    const Vector3 mPerp = m - unit * Vector3::Dot(m, unit);
    const float a = Vector3::Dot(dPerp, dPerp);
    // A ray running along the axis cannot enter through the side, only through an end.
    if (a > kParallel) {
        const float b = Vector3::Dot(mPerp, dPerp);
        const float c = Vector3::Dot(mPerp, mPerp) - r * r;
        const float disc = b * b - a * c;
        if (disc >= 0.0f) {
            const float t = (-b - std::sqrt(disc)) / a;
            const float s = Vector3::Dot(m + ray.direction * t, unit);
            if (t >= 0.0f && s >= 0.0f && s * s <= length2) take(t);
        }
    }
    // The rounded ends.
    take(RaySphere(ray, capsule.a, r));
    // The nearest candidate wins, so a part of an end sphere hidden inside the capsule is not
    // chosen over the true entry.
    take(RaySphere(ray, capsule.b, r));
    return best;
}

}  // namespace

std::optional<float> RaycastShape(const Ray& ray, const ColliderShape& shape) {
    if (ray.direction.sqrMagnitude() < kParallel) return std::nullopt;
    switch (shape.kind) {
        case ColliderShape::Kind::Sphere: return RaySphere(ray, shape.center, shape.radius);
        case ColliderShape::Kind::Box: return RayBox(ray, shape);
        case ColliderShape::Kind::Capsule: return RayCapsule(ray, shape);
    }
    return std::nullopt;
}

}  // namespace engine
