#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"

using engine::Quaternion;
using engine::Vector3;

static void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    // (90, 90, 0): pitch down first, then turn: forward ends pointing straight down.
    ExpectNear(Quaternion::Euler(90, 90, 0) * Vector3::forward(), {0, -1, 0});
    // Turning 90 about y takes forward to right.
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), {1, 0, 0});
    // z then x: roll 90 then pitch 90 takes right to down... check against composed axis rotations.
    Quaternion composed = Quaternion::AngleAxis(30, Vector3::up()) * Quaternion::AngleAxis(20, Vector3::right()) *
                          Quaternion::AngleAxis(10, Vector3::forward());
    ExpectNear(Quaternion::Euler(20, 30, 10) * Vector3{1, 2, 3}, composed * Vector3{1, 2, 3});
}

TEST(Quaternion, EulerRoundTrips) {
    const Vector3 cases[] = {{0, 0, 0}, {10, 20, 30}, {0, 90, 0}, {45, 270, 10}, {300, 15, 200}, {0, 359, 0}};
    for (Vector3 e : cases) {
        Vector3 back = Quaternion::Euler(e).eulerAngles();
        Vector3 p{0.3f, -1.2f, 2.5f};
        ExpectNear(Quaternion::Euler(back) * p, Quaternion::Euler(e) * p);
    }
    ExpectNear(Quaternion::Euler(10, 20, 30).eulerAngles(), {10, 20, 30});
}

TEST(Quaternion, LookRotationFacesTheDirection) {
    Vector3 dir = Vector3{1, 0, 1}.normalized();
    ExpectNear(Quaternion::LookRotation(dir) * Vector3::forward(), dir);
    EXPECT_NEAR(Quaternion::LookRotation(dir).eulerAngles().y, 45, 1e-3);
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
}

TEST(Quaternion, LerpBlendsTheShorterWayAndStaysAUnitRotation) {
    const Quaternion from = Quaternion::identity();
    const Quaternion to = Quaternion::Euler(0, 90, 0);
    // Halfway between two rotations 90 degrees apart is a turn of 45 degrees.
    EXPECT_NEAR(Quaternion::Lerp(from, to, 0.5f).eulerAngles().y, 45, 1e-3);
    // The same rotation written with every sign flipped is taken the short way, not round the back.
    const Quaternion flipped{-to.x, -to.y, -to.z, -to.w};
    EXPECT_NEAR(Quaternion::Lerp(from, flipped, 0.5f).eulerAngles().y, 45, 1e-3);
    const Quaternion q = Quaternion::Lerp(from, to, 0.15f);
    EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1, 1e-5);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Lerp(from, to, 2.0f), to), 0, 1e-3) << "t above 1 is 1";
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Lerp(from, to, -1.0f), from), 0, 1e-3) << "t below 0 is 0";
}
