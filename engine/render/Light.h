#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/LightShadows.h"

namespace engine {

// A light in the scene, shining along its Transform's forward.
class Light final : public Component {
public:
    Color color = Color::white();
    float intensity = 1.0f;
    LightShadows shadows = LightShadows::None;
};

}  // namespace engine
