#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Light.h"

// The day and night cycle: one directional light fades up and down through four phases, sunrise,
// sunset, moonrise and moonset, and takes the moon's colour for the night. The steps are per frame,
// not scaled by the frame time, so a day lasts a number of frames.
class Sun : public engine::Component {
public:
    static inline engine::Ref<Sun> instance;

    engine::Ref<engine::Light> sun;   // the light the cycle drives
    engine::Ref<engine::Light> moon;  // not driven
    engine::Color sunColor = engine::Color::white();
    engine::Color moonColor = engine::Color::white();
    float maxSunIntensivity = 1;
    float maxMoonIntensivity = 1;
    // The current phase: exactly one is set, the starting one configured.
    bool sunIncreace = true;
    bool sunDecreace = false;
    bool moonIncreace = false;
    bool moonDecreace = false;
    float speedX = 0;
    float speedZ = 0;  // not used

    void Awake() override;
    void Update() override;

private:
    void SetPetLight(bool on) const;
};
