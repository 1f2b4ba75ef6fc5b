#pragma once

#include "engine/assets/Texture.h"
#include "engine/math/Color.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

// How a renderer's surface looks: a colour and textures under property names ("_MainTex").
class Material {
public:
    Color color = Color::white();

    // Sets (or, with none, clears) the texture of a property.
    void SetTexture(std::string_view property, TextureHandle texture);
    // The texture of a property; none when it has none.
    TextureHandle GetTexture(std::string_view property) const;
    bool HasTexture(std::string_view property) const;

private:
    std::map<std::string, TextureHandle, std::less<>> textures_;
};

}  // namespace engine
