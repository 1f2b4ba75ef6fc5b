#pragma once

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"
#include "state/ConfigRefs.h"

// Content names icons and textures; widgets and materials take handles. A name the registry does not
// hold still gives a handle of that name (the window front end loads pictures by name); "" gives none.
engine::SpriteHandle SpriteNamed(const AssetName& name);
engine::TextureHandle TextureNamed(const AssetName& name);
