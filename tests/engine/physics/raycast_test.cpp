/*
 * Checks ray hits at two levels: RaycastShape against a single shape, and PhysicsWorld's Raycast
 * over the colliders of a scene. Both give the distance to the surface where the ray enters, or an
 * empty optional for a miss. Scene tests place objects with At and query them with Cast.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Ray.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeRaycast.h"
#include "engine/physics/SphereCollider.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace engine;

namespace {

class Raycasts : public ::testing::Test {
protected:
    // Time is static state shared by all tests in the process, so each test starts by resetting
    // it.
    Raycasts() { Time::Reset(); }

    template <typename T>
    T* At(const std::string& name, Vector3 position, Vector3 euler = {}) {
        GameObject* o = scene.CreateObject(name);
        o->transform()->SetPosition(position);
        o->transform()->SetEulerAngles(euler);
        return o->AddComponent<T>();
    }
    // The default reach of 1e9 stands for no limit. No frame is run before the query, so new
    // colliders and SetEnabled must take effect in it at once.
    std::optional<RaycastHit> Cast(Vector3 from, Vector3 along, float maxDistance = 1e9f) {
        return scene.GetSystem<PhysicsWorld>()->Raycast(Ray(from, along), maxDistance);
    }

    Scene scene;
};

struct ShapeCase {
    const char* what;
    ColliderShape shape;
    Ray ray;
    // Empty when the ray must miss.
    std::optional<float> distance;
};

}  // namespace

TEST(ShapeRaycast, EntersEachKindOfShapeAtItsSurface) {
    const Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    const float s = 0.70710678f;
    // The axes must stay unit length and perpendicular: s*s + s*s = 1, and the first and third
    // have a dot product of s*s - s*s = 0.
    const Vector3 turned[3] = {{s, 0, -s}, {0, 1, 0}, {s, 0, s}};  // 45 degrees about y
    // Distances follow from the geometry. The turned box has half sides of 1, so its edge reaches
    // 1.4142 towards the ray and is met at 8.5858. The capsule's top is at y = 1 + 0.5, so a ray
    // coming down from y = 10 travels 8.5. A ray that starts inside a shape reports no hit, even
    // though it would cross the surface on its way out.
    const ShapeCase cases[] = {
        {"sphere ahead", ColliderShape::Sphere({0, 0, 10}, 1), Ray({0, 0, 0}, {0, 0, 1}), 9.0f},
        {"sphere grazed off its side", ColliderShape::Sphere({0, 2, 10}, 1), Ray({0, 0, 0}, {0, 0, 1}), std::nullopt},
        {"sphere behind", ColliderShape::Sphere({0, 0, -10}, 1), Ray({0, 0, 0}, {0, 0, 1}), std::nullopt},
        {"from inside a sphere", ColliderShape::Sphere({0, 0, 0}, 3), Ray({0, 0, 0}, {0, 0, 1}), std::nullopt},
        {"box face on", ColliderShape::Box({0, 0, 10}, axes, {1, 1, 1}), Ray({0, 0, 0}, {0, 0, 1}), 9.0f},
        {"box turned, edge on", ColliderShape::Box({0, 0, 10}, turned, {1, 1, 1}), Ray({0, 0, 0}, {0, 0, 1}),
         10.0f - 1.41421356f},
        {"box passed beside", ColliderShape::Box({3, 0, 10}, axes, {1, 1, 1}), Ray({0, 0, 0}, {0, 0, 1}),
         std::nullopt},
        {"from inside a box", ColliderShape::Box({0, 0, 0}, axes, {5, 5, 5}), Ray({0, 0, 0}, {1, 0, 0}),
         std::nullopt},
        {"capsule side", ColliderShape::Capsule({0, -1, 10}, {0, 1, 10}, 0.5f), Ray({0, 0, 0}, {0, 0, 1}), 9.5f},
        {"capsule end cap", ColliderShape::Capsule({0, -1, 10}, {0, 1, 10}, 0.5f), Ray({0, 10, 10}, {0, -1, 0}),
         8.5f},
        {"capsule passed above", ColliderShape::Capsule({0, -1, 10}, {0, 1, 10}, 0.5f), Ray({0, 2, 0}, {0, 0, 1}),
         std::nullopt},
        {"from inside a capsule", ColliderShape::Capsule({0, -1, 0}, {0, 1, 0}, 0.5f), Ray({0, 0.5f, 0}, {0, 0, 1}),
         std::nullopt},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<float> t = RaycastShape(c.ray, c.shape);
        ASSERT_EQ(t.has_value(), c.distance.has_value());
        if (t) {
            EXPECT_NEAR(*t, *c.distance, 1e-4f);
        }
    }
}

TEST_F(Raycasts, TheNearestColliderTakingPartIsHitTriggersIncluded) {
    At<SphereCollider>("far", {0, 0, 20});
    auto* near = At<BoxCollider>("near", {0, 0, 10});
    near->isTrigger = true;
    auto hit = Cast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, near);
    // The box centred at z = 10 is met at 9.5, which puts its default half size at 0.5. The ray
    // starts at the origin along z, so the point's z equals the distance.
    EXPECT_NEAR(hit->distance, 9.5f, 1e-4f);
    EXPECT_NEAR(hit->point.z, 9.5f, 1e-4f);

    // A disabled collider no longer blocks the ray, which now reaches the sphere behind it.
    near->SetEnabled(false);
    hit = Cast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject()->name, "far");
    EXPECT_FALSE(Cast({0, 0, 0}, {0, 0, 1}, 15.0f));  // beyond the reach
    EXPECT_FALSE(Cast({0, 0, 0}, {0, 0, -1}));
}
