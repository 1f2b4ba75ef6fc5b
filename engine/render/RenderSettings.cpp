/*
 * Keeps one ambient colour and intensity for the whole process. A refused intensity leaves the
 * earlier one in force, while a colour is stored unchecked.
 */
#include "engine/render/RenderSettings.h"

#include "engine/services/Log.h"

#include <cmath>

namespace engine {

namespace {
struct Ambient {
    Color color{0.2f, 0.2f, 0.2f, 1.0f};
    float intensity = 1.0f;
};
Ambient& Current() {
    static Ambient ambient;
    return ambient;
}
}  // namespace

Color RenderSettings::ambientLight() { return Current().color; }
void RenderSettings::SetAmbientLight(Color color) { Current().color = color; }
float RenderSettings::ambientIntensity() { return Current().intensity; }

void RenderSettings::SetAmbientIntensity(float intensity) {
    // NaN compares false with everything, so the test against 0 alone would let it through.
    if (!std::isfinite(intensity) || intensity < 0.0f) {
        Log::Warn("RenderSettings: ambient intensity {} refused", intensity);
        return;
    }
    Current().intensity = intensity;
}

void RenderSettings::Reset() { Current() = {}; }

}  // namespace engine
