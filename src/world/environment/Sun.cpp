#include "world/environment/Sun.h"

#include "world/player/LocalPlayerMovement.h"

namespace {

// Below this the light changes five times as fast: dawn and dusk are short, the day long.
constexpr float kDimLight = 0.6f;
// At or below this the light counts as out and changes colour.
constexpr float kDark = 0.005f;

}  // namespace

void Sun::Awake() { instance = this; }

void Sun::SetPetLight(bool on) const {
    LocalPlayerMovement* player = LocalPlayerMovement::instance.get();
    if (player && player->petButterflyLight) player->petButterflyLight->SetEnabled(on);
}

void Sun::Update() {
    engine::Light* light = sun.get();
    if (!light) return;
    float& i = light->intensity;
    if (sunIncreace) {
        i += speedX / 100;
        if (i < kDimLight) {
            i += speedX / 25;
        } else {
            SetPetLight(false);
        }
        if (i >= maxSunIntensivity) {
            sunIncreace = false;
            sunDecreace = true;
        }
    } else if (sunDecreace) {
        i -= speedX / 100;
        if (i < kDimLight) {
            i -= speedX / 25;
            SetPetLight(true);
        }
        if (i <= kDark) {
            light->color = moonColor;
            sunDecreace = false;
            moonIncreace = true;
        }
    } else if (moonIncreace) {
        i += speedX / 25;
        if (i >= maxMoonIntensivity) {
            moonIncreace = false;
            moonDecreace = true;
        }
    } else if (moonDecreace) {
        i -= speedX / 25;
        if (i <= kDark) {
            light->color = sunColor;
            moonDecreace = false;
            sunIncreace = true;
        }
    }
}
