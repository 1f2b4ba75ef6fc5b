#pragma once

#include "engine/assets/AssetTexts.h"

#include <memory>
#include <string>

namespace engine {

// An image for materials, known by name; the window front end loads its pixels by that name.
struct Texture {
    static constexpr const char* kKind = kTextureKind;
    std::string name;
};

using TextureHandle = std::shared_ptr<const Texture>;

}  // namespace engine
