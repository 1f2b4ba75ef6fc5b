/*
 * Turns content names into handles, trying the default registry first and otherwise building an
 * object that carries only the name.
 */
#include "state/AssetLookup.h"

#include <memory>

#include "engine/assets/AssetRegistry.h"

engine::SpriteHandle SpriteNamed(const AssetName& name) {
    if (name.empty()) return {};
    if (engine::SpriteHandle known = engine::AssetRegistry::Default().sprites.Find(name)) return known;
    // Not added to the registry, so two calls with the same unknown name give two separate
    // objects.
    return std::make_shared<const engine::Sprite>(engine::Sprite{name});
}

engine::TextureHandle TextureNamed(const AssetName& name) {
    if (name.empty()) return {};
    if (engine::TextureHandle known = engine::AssetRegistry::Default().textures.Find(name)) return known;
    engine::Texture texture;
    texture.name = name;
    return std::make_shared<const engine::Texture>(std::move(texture));
}
