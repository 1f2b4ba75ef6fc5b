/*
 * Checks the overlap test between spheres, boxes and capsules, and the bounds that enclose them. A
 * table of posed pairs is built into real colliders through small maker functions, and their world
 * shapes are compared in both argument orders. A second test sets random capsules against random
 * turned boxes and compares the answer with a distance found by sampling points along the capsule.
 * The last test works out the bounds of a turned box by hand.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ShapeOverlap.h"
#include "engine/physics/SphereCollider.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

using namespace engine;

namespace {

// The defaults are the origin, no turn and unit scale, so a case writes {} for a shape left in
// place. Angles are in degrees.
struct Pose {
    Pose(Vector3 p = {}, Vector3 e = {}, Vector3 s = Vector3::one()) : position(p), euler(e), scale(s) {}
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

using Make = std::function<Collider*(GameObject*)>;

// The makers capture their sizes by value because they run later, from the table, when the
// arguments of this call are gone.
Make Sphere(float r) {
    return [r](GameObject* o) {
        auto* c = o->AddComponent<SphereCollider>();
        c->radius = r;
        return c;
    };
}
Make Box(Vector3 size) {
    return [size](GameObject* o) {
        auto* c = o->AddComponent<BoxCollider>();
        c->size = size;
        return c;
    };
}
// The height includes both caps: radius 0.5 and height 4 leave a core segment from -1.5 to 1.5,
// with the cap tips at -2 and 2.
Make Capsule(float r, float h, CapsuleCollider::Direction d = CapsuleCollider::Direction::Y) {
    return [=](GameObject* o) {
        auto* c = o->AddComponent<CapsuleCollider>();
        c->radius = r;
        c->height = h;
        c->direction = d;
        return c;
    };
}

struct Case {
    const char* what;
    Make first;
    Pose firstPose;
    Make second;
    Pose secondPose;
    bool overlap;
};

TEST(Shapes, OverlapFollowsEachShapeAndPose) {
    using D = CapsuleCollider::Direction;
    // Most distances sit just inside or outside the exact limit. The sphere off the box corner is
    // 0.4 away on two axes, so 0.566 in all, more than its radius of 0.5. A box of half size 1
    // turned by 45 degrees reaches 1.414 along x: a sphere of 0.3 touches it up to 1.714, a box of
    // half size 1 up to 2.414, a capsule of 0.2 up to 1.614. The short capsule acts as a sphere of
    // radius 1, so the limit there is 1 + 0.5 = 1.5.
    const Case cases[] = {
        {"spheres apart", Sphere(1), {}, Sphere(1), {{2.01f, 0, 0}}, false},
        {"spheres touching", Sphere(1), {}, Sphere(1), {{2, 0, 0}}, true},
        {"sphere scaled by its largest axis", Sphere(1), {{}, {}, {1, 3, 1}}, Sphere(1), {{3.9f, 0, 0}}, true},
        {"sphere off a box corner", Box({2, 2, 2}), {}, Sphere(0.5f), {{1.4f, 1.4f, 0}}, false},
        {"sphere on a box face", Box({2, 2, 2}), {}, Sphere(0.5f), {{1.45f, 0, 0}}, true},
        {"sphere near a turned box's corner", Box({2, 2, 2}), {{}, {0, 45, 0}}, Sphere(0.3f), {{1.6f, 0, 0}}, true},
        {"sphere beyond a turned box's corner", Box({2, 2, 2}), {{}, {0, 45, 0}}, Sphere(0.3f), {{1.75f, 0, 0}}, false},
        {"boxes apart", Box({2, 2, 2}), {}, Box({2, 2, 2}), {{2.1f, 0, 0}}, false},
        {"boxes overlapping", Box({2, 2, 2}), {}, Box({2, 2, 2}), {{1.9f, 0.5f, 0}}, true},
        {"turned boxes, corner to face", Box({2, 2, 2}), {{}, {0, 45, 0}}, Box({2, 2, 2}), {{2.35f, 0, 0}}, true},
        {"turned boxes apart", Box({2, 2, 2}), {{}, {0, 45, 0}}, Box({2, 2, 2}), {{2.5f, 0, 0}}, false},
        {"boxes crossed edge to edge", Box({1, 1, 4}), {{}, {0, 0, 0}}, Box({4, 1, 1}), {{0, 0.9f, 0}}, true},
        {"capsules side by side", Capsule(0.5f, 4), {}, Capsule(0.5f, 4), {{0.99f, 1, 0}}, true},
        {"capsule caps apart", Capsule(0.5f, 4), {}, Capsule(0.5f, 4), {{0, 4.1f, 0}}, false},
        {"capsule caps touching", Capsule(0.5f, 4), {}, Capsule(0.5f, 4), {{0, 3.99f, 0}}, true},
        {"capsule along x", Capsule(0.5f, 4, D::X), {}, Sphere(0.5f), {{2.4f, 0, 0}}, true},
        {"capsule along x, not y", Capsule(0.5f, 4, D::X), {}, Sphere(0.5f), {{0, 1.1f, 0}}, false},
        {"capsule shorter than its width is a sphere", Capsule(1, 0.5f), {}, Sphere(0.5f), {{0, 1.6f, 0}}, false},
        {"capsule lying over a box", Box({2, 2, 2}), {}, Capsule(0.5f, 6, D::Z), {{0, 1.45f, 0}}, true},
        {"capsule above a box", Box({2, 2, 2}), {}, Capsule(0.5f, 6, D::Z), {{0, 1.55f, 0}}, false},
        {"capsule through a box", Box({2, 2, 2}), {}, Capsule(0.1f, 10, D::X), {}, true},
        {"capsule past a turned box's edge", Box({2, 2, 2}), {{}, {0, 45, 0}}, Capsule(0.2f, 6, D::Z), {{1.65f, 0, 0}},
         false},
        {"capsule at a turned box's edge", Box({2, 2, 2}), {{}, {0, 45, 0}}, Capsule(0.2f, 6, D::Z), {{1.6f, 0, 0}},
         true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Time::Reset();
        // A new scene per case keeps the colliders of earlier cases out of this one.
        Scene scene;
        auto place = [&](const Make& make, const Pose& pose) {
            GameObject* o = scene.CreateObject();
            o->transform()->SetPosition(pose.position);
            o->transform()->SetEulerAngles(pose.euler);
            o->transform()->SetLocalScale(pose.scale);
            return make(o);
        };
        Collider* a = place(k.first, k.firstPose);
        Collider* b = place(k.second, k.secondPose);
        // Both orders are tried because the answer must not depend on which shape comes first.
        EXPECT_EQ(Overlaps(a->WorldShape(), b->WorldShape()), k.overlap);
        EXPECT_EQ(Overlaps(b->WorldShape(), a->WorldShape()), k.overlap);
        // Overlapping shapes must have meeting bounds, but not the reverse: the sphere off the box
        // corner has bounds that cut into the box's. Touching spheres share just the plane x = 1,
        // so Intersects has to count contact.
        if (k.overlap) {
            EXPECT_TRUE(a->bounds().Intersects(b->bounds()));
        }
    }
}

// Distance from a point to a box, by the box's own frame.
float PointBoxDistance(const ColliderShape& box, Vector3 p) {
    const Vector3 d = p - box.center;
    const float h[3] = {box.halfExtents.x, box.halfExtents.y, box.halfExtents.z};
    float sum = 0;
    for (int k = 0; k < 3; ++k) {
        const float v = Vector3::Dot(d, box.axis[k]);
        const float out = std::max(std::fabs(v) - h[k], 0.0f);
        sum += out * out;
    }
    return std::sqrt(sum);
}

TEST(Shapes, CapsuleAgainstTurnedBoxAgreesWithSampling) {
    // A fixed seed lets a failure be repeated; the case number is printed with it.
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> coord(-4, 4), angle(0, 360), half(0.2f, 2.0f), radius(0.1f, 1.5f);
    int decided = 0;
    for (int i = 0; i < 300; ++i) {
        const Quaternion r = Quaternion::Euler(angle(rng), angle(rng), angle(rng));
        const Vector3 axes[3] = {r * Vector3::right(), r * Vector3::up(), r * Vector3::forward()};
        const ColliderShape box = ColliderShape::Box({coord(rng) * 0.2f, 0, 0}, axes, {half(rng), half(rng), half(rng)});
        const ColliderShape capsule = ColliderShape::Capsule({coord(rng), coord(rng), coord(rng)},
                                                             {coord(rng), coord(rng), coord(rng)}, radius(rng));
        float nearest = 1e9f;
        for (int s = 0; s <= 1000; ++s)
            nearest = std::min(nearest, PointBoxDistance(box, Vector3::Lerp(capsule.a, capsule.b, s / 1000.0f)));
        // Sampling only over-estimates the distance, by at most half a step along the segment.
        const float slack = Vector3::Distance(capsule.a, capsule.b) / 2000.0f + 1e-4f;
        // Cases within the slack of the radius are left undecided, since sampling cannot tell
        // there. A segment 10 long has samples 0.01 apart, so the slack is 0.005 plus 0.0001 for
        // rounding.
        if (nearest < capsule.radius - slack) {
            EXPECT_TRUE(Overlaps(box, capsule)) << i;
            ++decided;
        } else if (nearest > capsule.radius + slack) {
            EXPECT_FALSE(Overlaps(capsule, box)) << i;
            ++decided;
        }
    }
    // Guards against a test that passes because too few of the 300 cases were near or far enough
    // to be checked.
    EXPECT_GT(decided, 270);
}

TEST(Shapes, BoundsCoverTheTurnedShape) {
    Time::Reset();
    Scene scene;
    GameObject* o = scene.CreateObject();
    o->transform()->SetPosition({10, 0, 0});
    o->transform()->SetEulerAngles({0, 45, 0});
    auto* box = o->AddComponent<BoxCollider>();
    box->size = {2, 2, 2};
    const Bounds b = box->bounds();
    // Half the diagonal of a 2 by 2 square is 1.41421, which is how far the box reaches in x and z
    // after the turn. Its height is not changed by a turn about y.
    EXPECT_NEAR(b.min.x, 10 - 1.41421f, 1e-4f);
    EXPECT_NEAR(b.max.z, 1.41421f, 1e-4f);
    EXPECT_NEAR(b.max.y, 1.0f, 1e-5f);
}

}  // namespace
