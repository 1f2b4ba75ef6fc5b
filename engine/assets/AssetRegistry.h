#pragma once

#include "engine/assets/AssetTable.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"

namespace engine {

// Maps the names that content files use to the sprites, textures and audio clips they mean.
//
//     registry.sprites.Add({"icon_axe"});
//     SpriteHandle icon = registry.sprites.Get("icon_axe");  // AssetError when unknown
class AssetRegistry {
public:
    AssetTable<Sprite> sprites;
    AssetTable<Texture> textures;
    AssetTable<AudioClip> audioClips;

    void Clear() {
        sprites.Clear();
        textures.Clear();
        audioClips.Clear();
    }

    // The process-wide registry that content loading fills.
    static AssetRegistry& Default();
};

}  // namespace engine
