/*
 * Dresses an avatar from the player's record it holds. Base textures go on the body material
 * first, then the skin and the worn items' textures over them; last, the beard and hair variants
 * are tinted and the chosen ones shown. Nothing is changed until both the record and the texture
 * data are there.
 */
#include <string_view>

#include "engine/core/Transform.h"
#include "state/AssetLookup.h"
#include "state/ItemData.h"
#include "world/appearance/AppearanceTexts.h"
#include "world/appearance/AvatarRecord.h"
#include "world/appearance/FleshDrop.h"
#include "world/appearance/LookTextures.h"

namespace {

using A = AppearanceTexts;

// Tints every variant under `holder` (but the bare one) with the hair colour at `colorIndex`, when
// the index names one, and shows only the variant `shown`.
void DressVariants(engine::GameObject* holder, std::string_view bare, int shown, int colorIndex,
                   const LookTextures& data) {
    if (!holder) return;
    // With three colours, index 2 tints, while 3 or -1 leaves the variants' textures alone.
    const bool tint = colorIndex >= 0 && static_cast<size_t>(colorIndex) < data.HairColors().size();
    engine::Transform* variants = holder->transform();
    for (int i = 0; i < variants->childCount(); ++i) {
        engine::GameObject* variant = variants->GetChild(i)->gameObject();
        if (tint && variant->name != bare)
            if (auto* renderer = variant->GetComponent<engine::Renderer>())
                renderer->material.SetTexture(A::kBaseMap,
                                              TextureNamed(data.HairColors()[static_cast<size_t>(colorIndex)]));
        // A number that no child has hides them all: with four variants, 5 shows none.
        variant->SetActive(i == shown);
    }
}

std::string_view PropertyOf(ItemTagEquip slot) {
    switch (slot) {
        case ItemTagEquip::EqArmor: return A::kTextureArmor;
        case ItemTagEquip::EqGloves: return A::kTextureGloves;
        case ItemTagEquip::EqPants: return A::kTexturePants;
        case ItemTagEquip::EqBoots: return A::kTextureBoots;
        // The empty name tells the caller that an item in this slot has no texture to put on the
        // body.
        default: return {};
    }
}

}  // namespace

void FleshDrop::SynkCharacterRefreshSet() {
    const AvatarRecord* avatar = syncCharacter.get();
    const CustomComponents::Character* record = avatar ? avatar->Record() : nullptr;
    const LookTextures* data = LookTextures::instance.get();
    if (!record || !data) return;
    const CustomComponents::Character& character = *record;

    if (engine::Renderer* body = characterRenderer.get()) {
        engine::Material& material = body->material;
        // The base textures come first because a worn item's texture replaces the one set here; a
        // slot with no item keeps its base.
        material.SetTexture(A::kTextureArmor, TextureNamed(data->DefaultArmor()));
        material.SetTexture(A::kTexturePants, TextureNamed(data->DefaultPants()));
        material.SetTexture(A::kTextureGloves, TextureNamed(data->NullTexture()));
        material.SetTexture(A::kTextureBoots, TextureNamed(data->NullTexture()));
        // The skin goes on only when the record's name is among the configured ones; otherwise the
        // material keeps the skin it has.
        for (const AssetName& skin : data->Skins())
            if (character.skin && skin == *character.skin) {
                material.SetTexture(A::kTextureSkin, TextureNamed(skin));
                break;
            }
        for (const auto& item : *character.inventoryEquip) {
            // An item without a texture name is passed over, so it cannot replace the base
            // texture. Of two textured items in one slot, the later one wins.
            if (!item || !item->config || item->config->textureItem.empty()) continue;
            const std::string_view property = PropertyOf(item->config->typeSlot);
            if (!property.empty()) material.SetTexture(property, TextureNamed(item->config->textureItem));
        }
    }
    DressVariants(beards.get(), A::kNoBeard, character.beard, character.hairColor, *data);
    DressVariants(hairs.get(), A::kNoHair, character.hair, character.hairColor, *data);
}
