#include <cmath>

#include "FramePainterTest.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderTexts.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace {

// The world seen from 5 units up, 10 back from the origin, looking 20 degrees down.
class WorldPaintingTest : public FramePainterTest {
protected:
    WorldPaintingTest() {
        GameObject* eye = scene.CreateObject("Camera");
        eye->tag = kMainCameraTag;
        camera = eye->AddComponent<Camera>();
        eye->transform()->SetPosition({0, 5, -10});
        eye->transform()->SetEulerAngles({20, 0, 0});
    }

    Renderer* Shape(RendererKind kind, Vector3 position, Vector3 scale, Color color, Vector3 euler = {}) {
        GameObject* o = scene.CreateObject("Shape");
        o->transform()->SetPosition(position);
        o->transform()->SetEulerAngles(euler);
        o->transform()->SetLocalScale(scale);
        Renderer* r = o->AddComponent<Renderer>(kind);
        r->material.color = color;
        return r;
    }
    Light* Sun(float intensity, Color color = Color::white()) {
        Light* light = scene.CreateObject("Sun")->AddComponent<Light>();
        light->intensity = intensity;
        light->color = color;
        return light;
    }
    // The drawn pixel where a world point shows.
    Rgb At(const SurfacePtr& s, Vector3 world) const {
        const Vector3 p = camera->WorldToScreenPoint(world);
        EXPECT_GT(p.z, 0.0f);
        return PixelAt(s.get(), static_cast<int>(p.x), static_cast<int>(p.y));
    }

    Camera* camera = nullptr;
};

bool IsRed(Rgb p) { return p.r > 200 && p.g < 40 && p.b < 40; }

TEST_F(WorldPaintingTest, APlaneCoversTheGroundWhereItLiesAndNowhereElse) {
    Shape(RendererKind::Plane, {0, 0, 10}, {8, 1, 8}, Color::red());
    // A strip turned a quarter round: its length runs along the world's z.
    Renderer* strip = Shape(RendererKind::Plane, {-12, 0, 12}, {10, 1, 1}, Color::red(), {0, 90, 0});
    SurfacePtr s = Paint();
    EXPECT_TRUE(IsRed(At(s, {0, 0, 10})));
    EXPECT_TRUE(IsRed(At(s, {3.5f, 0, 13.5f})));   // near a corner, in perspective
    EXPECT_FALSE(IsRed(At(s, {5, 0, 10})));        // beside it: the ground
    EXPECT_FALSE(IsRed(At(s, {0, 0, 15})));        // beyond it
    EXPECT_TRUE(IsRed(At(s, {-12, 0, 15.5f})));
    EXPECT_FALSE(IsRed(At(s, {-15.5f, 0, 12})));
    EXPECT_TRUE(IsRed(At(s, strip->transform()->TransformPoint({0.45f, 0, 0}))));
    EXPECT_FALSE(IsRed(At(s, {0, 2, 60})));  // above the horizon: the sky
}

TEST_F(WorldPaintingTest, APlaneReachingBehindTheCameraIsClippedNotLost) {
    // Its centre lies behind the eye; its front half still fills the bottom of the picture,
    // edge to edge, as a ground tile under the player must.
    Shape(RendererKind::Plane, {0, 0, -20}, {64, 1, 64}, Color::red());
    SurfacePtr s = Paint();
    for (int x : {0, 640, 1279}) EXPECT_TRUE(IsRed(PixelAt(s.get(), x, 2))) << x;
    EXPECT_TRUE(IsRed(At(s, {0, 0, 11})));
    EXPECT_FALSE(IsRed(At(s, {0, 0, 13})));  // beyond its far edge
}

TEST_F(WorldPaintingTest, ASeeThroughPlaneMixesWithTheGroundBeneath) {
    Shape(RendererKind::Plane, {0, 0, 10}, {64, 1, 64}, Color::white());
    Shape(RendererKind::Plane, {0, 0.01f, 10}, {8, 1, 8}, {1, 0, 0, 0.5f});
    const Rgb p = At(Paint(), {0, 0, 10});
    EXPECT_EQ(p.r, 255);
    EXPECT_NEAR(p.g, 128, 2);
    EXPECT_NEAR(p.b, 128, 2);
}

TEST_F(WorldPaintingTest, SpheresAndCapsulesStayRound) {
    Shape(RendererKind::Sphere, {-3, 2, 10}, {2, 2, 2}, Color::red());
    Shape(RendererKind::Capsule, {3, 1, 10}, {1, 1, 1}, Color::red());
    SurfacePtr s = Paint();
    const Vector3 sphere = camera->WorldToScreenPoint({-3, 2, 10}), capsule = camera->WorldToScreenPoint({3, 1, 10});
    const float radius = 0.5f * 720.0f / std::tan(30.0f * 3.14159265f / 180.0f) / sphere.z;  // one unit, in pixels
    EXPECT_TRUE(IsRed(PixelAt(s.get(), static_cast<int>(sphere.x), static_cast<int>(sphere.y))));
    EXPECT_TRUE(IsRed(PixelAt(s.get(), static_cast<int>(sphere.x + radius * 0.9f), static_cast<int>(sphere.y))));
    // The corner of its square lies outside the circle.
    EXPECT_FALSE(IsRed(PixelAt(s.get(), static_cast<int>(sphere.x + radius * 0.8f), static_cast<int>(sphere.y + radius * 0.8f))));
    EXPECT_TRUE(IsRed(PixelAt(s.get(), static_cast<int>(capsule.x), static_cast<int>(capsule.y))));
}

TEST_F(WorldPaintingTest, ARoadStaysAboveTheGroundItLiesOn) {
    // The road's centre is farther than the ground's: far-to-near alone would bury it.
    const struct {
        float roadHeight;
        float groundHeight;
    } cases[] = {{0.0f, 0.0f}, {0.05f, 0.0f}, {0.0f, -0.02f}};
    for (const auto& c : cases) {
        Renderer* road = Shape(RendererKind::Plane, {0, c.roadHeight, 20}, {4, 1, 40}, Color::red());
        Renderer* ground = Shape(RendererKind::Plane, {0, c.groundHeight, 0}, {64, 1, 64}, Color::green());
        SurfacePtr s = Paint();
        EXPECT_TRUE(IsRed(At(s, {0, c.roadHeight, 6}))) << c.roadHeight << " over " << c.groundHeight;
        const Rgb beside = At(s, {6, c.groundHeight, 6});
        EXPECT_EQ(beside.g, 255) << c.roadHeight << " over " << c.groundHeight;
        Destroy(road->gameObject());
        Destroy(ground->gameObject());
        scene.RunFrame(0.0f);
    }
}

TEST_F(WorldPaintingTest, ABoxShowsItsTopAndItsSidesInDifferentShades) {
    const Color grey{0.8f, 0.8f, 0.8f, 1.0f};
    Shape(RendererKind::Box, {0, 1, 4}, {4, 2, 4}, grey);
    SurfacePtr s = Paint();
    const Rgb top = At(s, {0, 2, 4}), front = At(s, {0, 1, 2});
    EXPECT_GT(top.r, front.r + 20);
    EXPECT_EQ(top.r, top.b);  // shade changes brightness, not hue
    EXPECT_EQ(front.r, front.b);
    // Solid in perspective: the top's far edge rises above where a flat square would end.
    const Rgb farEdge = At(s, {0, 2, 5.8f});
    EXPECT_EQ(farEdge.r, top.r);

    // Turned 45 degrees, two of its sides show side by side, shaded apart.
    Shape(RendererKind::Box, {-6, 1, 6}, {2, 2, 2}, grey, {0, 45, 0});
    s = Paint();
    const float d = 0.5f;  // a little in from the front corner along each face
    const Rgb left = At(s, {-6 - d, 1, 6 - std::sqrt(2.0f) + d}), right = At(s, {-6 + d, 1, 6 - std::sqrt(2.0f) + d});
    EXPECT_GT(left.r, 60);
    EXPECT_GT(right.r, 60);
    EXPECT_NE(left.r, right.r);
}

TEST_F(WorldPaintingTest, TheSkyAndTheWorldDarkenAsTheLightFades) {
    Shape(RendererKind::Box, {0, 1, 4}, {2, 2, 2}, Color::white());
    const Vector3 boxTop{0, 2, 4}, ground{6, 0, 4};
    auto skyOf = [](const SurfacePtr& s) { return PixelAt(s.get(), 640, 715); };

    // Unlit: as ever, the day sky.
    SurfacePtr unlit = Paint();
    const Rgb sky = skyOf(unlit);
    EXPECT_EQ(sky.r, 140);
    EXPECT_EQ(sky.g, 179);
    EXPECT_EQ(sky.b, 217);

    Light* sun = Sun(1.0f);
    SurfacePtr day = Paint();
    EXPECT_EQ(Differing(unlit, day, {0, 0, 1280, 720}), 0);  // a full white light changes nothing

    sun->intensity = 0.0f;
    SurfacePtr night = Paint();
    EXPECT_LT(skyOf(night).b, sky.b - 100);
    EXPECT_GT(skyOf(night).b, skyOf(night).r);  // still blue, dark
    EXPECT_LT(At(night, boxTop).r, At(day, boxTop).r - 100);
    EXPECT_GT(At(night, boxTop).r, 40);  // dim, not black
    EXPECT_LT(At(night, ground).g, At(day, ground).g - 40);

    // Half way, between the two.
    sun->intensity = 0.5f;
    SurfacePtr dusk = Paint();
    EXPECT_LT(skyOf(dusk).b, sky.b);
    EXPECT_GT(skyOf(dusk).b, skyOf(night).b);
    EXPECT_LT(At(dusk, boxTop).r, At(day, boxTop).r);
    EXPECT_GT(At(dusk, boxTop).r, At(night, boxTop).r);

    // Brighter than full stays full.
    sun->intensity = 3.0f;
    EXPECT_EQ(Differing(day, Paint(), {0, 0, 1280, 720}), 0);
}

TEST_F(WorldPaintingTest, TheBrightestEnabledLightLightsTheWorldInItsColour) {
    Shape(RendererKind::Box, {0, 1, 4}, {2, 2, 2}, Color::white());
    const Vector3 boxTop{0, 2, 4};
    Light* moon = Sun(0.3f, {0.3f, 0.4f, 1.0f});
    SurfacePtr moonlit = Paint();
    const Rgb blueish = At(moonlit, boxTop);
    EXPECT_GT(blueish.b, blueish.r + 60);

    // A brighter light wins; disabled or on an inactive object, it counts for nothing.
    Light* sun = Sun(1.0f, {1.0f, 0.2f, 0.2f});
    SurfacePtr sunlit = Paint();
    const Rgb reddish = At(sunlit, boxTop);
    EXPECT_GT(reddish.r, reddish.b + 60);
    sun->SetEnabled(false);
    EXPECT_EQ(Differing(moonlit, Paint(), {0, 0, 1280, 720}), 0);
    sun->SetEnabled(true);
    sun->gameObject()->SetActive(false);
    EXPECT_EQ(Differing(moonlit, Paint(), {0, 0, 1280, 720}), 0);
    moon->SetEnabled(false);
    const Rgb sky = PixelAt(Paint().get(), 640, 715);
    EXPECT_EQ(sky.b, 217);  // no light left: the day sky
}

}  // namespace
