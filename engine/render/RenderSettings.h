#pragma once

#include "engine/math/Color.h"

namespace engine {

// The ambient light of the whole scene.
class RenderSettings {
public:
    static Color ambientLight();
    static void SetAmbientLight(Color color);
    static float ambientIntensity();
    // Negative or non-finite values are refused (logged).
    static void SetAmbientIntensity(float intensity);
    static void Reset();
};

}  // namespace engine
