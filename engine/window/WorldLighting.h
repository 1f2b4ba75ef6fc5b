#pragma once

#include "engine/math/Color.h"

namespace engine {

class Light;

// How the scene's light colours the world: every colour is scaled by a fixed ambient share plus
// the light's intensity (up to full) and tinted by the light's colour, and the sky turns from day
// blue to night blue as the light fades. Unlit (no light in the scene), colours
// are drawn as they are under a plain day sky.
class WorldLighting {
public:
    WorldLighting();
    explicit WorldLighting(const Light& light);

    // `c` as lit; its alpha is kept.
    Color Apply(Color c) const { return {c.r * scale_.r, c.g * scale_.g, c.b * scale_.b, c.a}; }
    Color sky() const { return sky_; }

private:
    Color scale_ = Color::white();
    Color sky_;
};

}  // namespace engine
