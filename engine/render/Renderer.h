#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/RendererKind.h"
#include "engine/render/ShadowCastingMode.h"

#include <string>

namespace engine {

// Draws its object (when enabled) with its own material. Headless nothing is drawn; the window
// front end draws `kind` (a unit primitive scaled by the Transform, or the mesh `meshName`).
class Renderer final : public Component {
public:
    Renderer() = default;
    explicit Renderer(RendererKind drawn, std::string mesh = {}) : kind(drawn), meshName(std::move(mesh)) {}

    RendererKind kind = RendererKind::Box;
    std::string meshName;
    Material material;
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
};

}  // namespace engine
