#pragma once

#include "engine/core/Component.h"

// A spinner: its object turns one degree clockwise about its own z axis every frame.
class RotationUi : public engine::Component {
public:
    void Update() override;
};
