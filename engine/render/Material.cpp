/*
 * Keeps textures by property name and stores no empty handle, so a name is present exactly when it
 * has a texture.
 */
#include "engine/render/Material.h"

#include <utility>

namespace engine {

void Material::SetTexture(std::string_view property, TextureHandle texture) {
    if (!texture) {
        if (auto it = textures_.find(property); it != textures_.end()) textures_.erase(it);
        return;
    }
    // Only storing builds a std::string key; the lookups compare the string_view directly through
    // std::less<>.
    textures_.insert_or_assign(std::string(property), std::move(texture));
}

TextureHandle Material::GetTexture(std::string_view property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? TextureHandle{} : it->second;
}

bool Material::HasTexture(std::string_view property) const { return textures_.find(property) != textures_.end(); }

}  // namespace engine
