/*
 * Puts textures and look variants on a humanoid model, taking them from its own texture fields,
 * from the character being created or selected, or from an avatar's record. Whole looks and hairs
 * go through the shared dressing functions, while single textures go straight to the body
 * material. When the source or the texture data is absent, the model stays as it is.
 */
#include "world/appearance/FleshDrop.h"

#include "state/AssetLookup.h"
#include "world/appearance/AppearanceTexts.h"
#include "world/appearance/Dressing.h"
#include "world/appearance/LookTextures.h"

void FleshDrop::Awake() {
    if (!npc) return;
    engine::Renderer* body = characterRenderer.get();
    if (!body) return;
    using A = AppearanceTexts;
    body->material.SetTexture(A::kTextureArmor, TextureNamed(textureArmor));
    body->material.SetTexture(A::kTextureBoots, TextureNamed(textureBoots));
    body->material.SetTexture(A::kTexturePants, TextureNamed(texturePants));
    body->material.SetTexture(A::kTextureGloves, TextureNamed(textureGloves));
    body->material.SetTexture(A::kTextureSkin, TextureNamed(textureBody));
}

void FleshDrop::RefreshTexture() {
    if (engine::Renderer* body = characterRenderer.get())
        body->material.SetTexture(AppearanceTexts::kTextureSkin, TextureNamed(textureBody));
}

void FleshDrop::RefreshHairs() {
    LookTextures* data = LookTextures::instance.get();
    const CustomComponents::Character* created = data ? data->LookOfCreated() : nullptr;
    // Before a character is being created there is no look to show, and the variants keep their
    // tint and visibility.
    if (!created) return;
    dressing::DressHairs(*this, created->beard, created->hair, created->hairColor, *data);
}

void FleshDrop::LocalRefreshSet() {
    const LookTextures* data = LookTextures::instance.get();
    const CustomComponents::Character* character = data ? data->LookOfSelected() : nullptr;
    if (!character) return;
    // All variants go off before any goes on, so a part that two variants share stays on when
    // either of them is worn.
    dressing::DressCharacter(*this, *character, *data, dressing::Order::AllOffThenAllOn);
}

void FleshDrop::SynkCharacterRefreshSet() {
    const AvatarRecord* avatar = syncCharacter.get();
    const CustomComponents::Character* record = avatar ? avatar->Record() : nullptr;
    const LookTextures* data = LookTextures::instance.get();
    if (!record || !data) return;
    dressing::DressCharacter(*this, *record, *data, dressing::Order::VariantByVariant);
}
