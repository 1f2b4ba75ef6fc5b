#include "world/appearance/FleshDrop.h"

#include "state/AssetLookup.h"
#include "world/WorldTexts.h"

void FleshDrop::RefreshTexture() {
    if (engine::Renderer* body = characterRenderer.get())
        body->material.SetTexture(WorldTexts::kTextureSkin, TextureNamed(textureBody));
}
