/*
 * Writes the chosen shadow mode straight to the referenced light; without a light the call does
 * nothing.
 */
#include "shell/GameSettings.h"

void GameSettings::ChooseShadow(int num) {
    engine::Light* light = Sun.get();
    if (!light) return;
    switch (num) {
        case 0: light->shadows = engine::LightShadows::None; break;
        case 1: light->shadows = engine::LightShadows::Hard; break;
        case 2: light->shadows = engine::LightShadows::Soft; break;
        default: break;
    }
}
