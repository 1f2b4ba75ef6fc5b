#include "world/appearance/Dressing.h"

#include <string_view>

#include "engine/core/Transform.h"
#include "state/AssetLookup.h"
#include "state/ItemData.h"
#include "world/appearance/AppearanceTexts.h"
#include "world/appearance/FleshDrop.h"
#include "world/appearance/LookTextures.h"

namespace dressing {
namespace {

using A = AppearanceTexts;

// Tints every variant under `holder` (but the bare one) with the hair colour at `colorIndex`, and
// shows only the variant `shown`. A colour index outside the hair colours (a look from the server
// or an old save) keeps the tint the variants have.
void DressVariants(engine::GameObject* holder, std::string_view bare, int shown, int colorIndex,
                   const LookTextures& data) {
    if (!holder) return;
    const bool tint = colorIndex >= 0 && static_cast<size_t>(colorIndex) < data.HairColors().size();
    engine::Transform* variants = holder->transform();
    for (int i = 0; i < variants->childCount(); ++i) {
        engine::GameObject* variant = variants->GetChild(i)->gameObject();
        if (tint && variant->name != bare)
            if (auto* renderer = variant->GetComponent<engine::Renderer>())
                renderer->material.SetTexture(A::kBaseMap,
                                              TextureNamed(data.HairColors()[static_cast<size_t>(colorIndex)]));
        variant->SetActive(i == shown);
    }
}

std::string_view PropertyOf(ItemTagEquip slot) {
    switch (slot) {
        case ItemTagEquip::EqArmor: return A::kTextureArmor;
        case ItemTagEquip::EqGloves: return A::kTextureGloves;
        case ItemTagEquip::EqPants: return A::kTexturePants;
        case ItemTagEquip::EqBoots: return A::kTextureBoots;
        default: return {};
    }
}

void PutTexture(engine::Material* material, const ItemData& definition) {
    const std::string_view property = PropertyOf(definition.typeSlot);
    if (material && !property.empty()) material->SetTexture(property, TextureNamed(definition.textureItem));
}

// The variant's parts, and the model's renderers of the variant's mesh when it names one.
void Switch(const FleshDrop& model, const Equipment& variant, bool on) {
    for (const auto& part : variant.hips)
        if (engine::GameObject* object = part.get()) object->SetActive(on);
    if (variant.model.empty()) return;
    for (engine::Renderer* mesh : model.GetComponentsInChildren<engine::Renderer>(true))
        if (mesh->meshName == variant.model) mesh->SetEnabled(on);
}

// The first definition of the variant's with `id`; none when the variant does not show it.
const ItemData* Match(const Equipment& variant, int id) {
    for (const ItemDataRef& definition : variant.config)
        if (definition && definition->id == id) return definition.get();
    return nullptr;
}

// Walks the worn items for one variant: the first one the variant shows switches it on and puts the
// variant definition's texture; each item before it puts its own texture. An item without a
// definition (an id the content does not know) is passed over.
void DressVariant(const FleshDrop& model, const Equipment& variant, const ItemList& worn,
                  engine::Material* material) {
    for (const auto& item : worn) {
        if (!item || !item->config) continue;
        if (const ItemData* matched = Match(variant, item->config->id)) {
            Switch(model, variant, true);
            PutTexture(material, *matched);
            return;
        }
        if (!item->config->textureItem.empty()) PutTexture(material, *item->config);
    }
}

}  // namespace

void DressHairs(FleshDrop& model, int beard, int hair, int hairColor, const LookTextures& data) {
    DressVariants(model.beards.get(), A::kNoBeard, beard, hairColor, data);
    DressVariants(model.hairs.get(), A::kNoHair, hair, hairColor, data);
}

void Dress(FleshDrop& model, const Look& look, const LookTextures& data, Order order) {
    engine::Renderer* body = model.characterRenderer.get();
    engine::Material* material = body ? &body->material : nullptr;
    if (material) {
        if (look.baseArmor) material->SetTexture(A::kTextureArmor, TextureNamed(*look.baseArmor));
        material->SetTexture(A::kTextureBoots, TextureNamed(data.NullTexture()));
        if (look.basePants) material->SetTexture(A::kTexturePants, TextureNamed(*look.basePants));
        material->SetTexture(A::kTextureGloves, TextureNamed(data.NullTexture()));
        if (look.skin) material->SetTexture(A::kTextureSkin, TextureNamed(*look.skin));
    }
    DressHairs(model, look.beard, look.hair, look.hairColor, data);

    static const ItemList kNothing;
    const ItemList& worn = look.worn ? *look.worn : kNothing;
    if (order == Order::AllOffThenAllOn) {
        for (const Equipment& variant : model.equipment) Switch(model, variant, false);
        for (const Equipment& variant : model.equipment) DressVariant(model, variant, worn, material);
    } else {
        for (const Equipment& variant : model.equipment) {
            Switch(model, variant, false);
            DressVariant(model, variant, worn, material);
        }
    }
}

void DressCharacter(FleshDrop& model, const CustomComponents::Character& character, const LookTextures& data,
                    Order order) {
    Look look;
    look.baseArmor = &data.DefaultArmor();
    look.basePants = &data.DefaultPants();
    if (character.skin)
        for (const AssetName& skin : data.Skins())
            if (skin == *character.skin) {
                look.skin = &skin;
                break;
            }
    look.beard = character.beard;
    look.hair = character.hair;
    look.hairColor = character.hairColor;
    look.worn = character.inventoryEquip.get();
    Dress(model, look, data, order);
}

}  // namespace dressing
