/*
 * Reduces a light to two colours worked out once, a scale for the world and a sky, so lighting a
 * colour later costs three multiplications.
 */
#include "engine/window/WorldLighting.h"

#include <algorithm>

#include "engine/render/Light.h"

namespace engine {

namespace {

constexpr Color kDaySky{0.55f, 0.70f, 0.85f, 1.0f};
constexpr Color kNightSky{0.04f, 0.06f, 0.16f, 1.0f};
// What stays visible in a dark night.
constexpr float kAmbient = 0.35f;

// NaN becomes 0, since std::clamp would let it through.
float Unit(float v) { return v == v ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

}  // namespace

WorldLighting::WorldLighting() : sky_(kDaySky) {}

WorldLighting::WorldLighting(const Light& light) {
    const float day = Unit(light.intensity);
    // An intensity of 0.5 gives 0.35 + 0.65 * 0.5 = 0.675; anything from 1 up gives full
    // brightness.
    const float brightness = kAmbient + (1.0f - kAmbient) * day;
    scale_ = {brightness * Unit(light.color.r), brightness * Unit(light.color.g), brightness * Unit(light.color.b), 1.0f};
    sky_ = {kNightSky.r + (kDaySky.r - kNightSky.r) * day, kNightSky.g + (kDaySky.g - kNightSky.g) * day,
            kNightSky.b + (kDaySky.b - kNightSky.b) * day, 1.0f};
}

}  // namespace engine
