#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

// Holds the scene's ambient light at one colour, every frame.
class AmbientTest : public engine::Component {
public:
    engine::Color ambient_light = engine::Color::white();

    void Update() override;
};
