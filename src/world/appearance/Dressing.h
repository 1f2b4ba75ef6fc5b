#pragma once

#include "state/Character.h"
#include "state/ConfigRefs.h"
#include "state/Item.h"

class FleshDrop;
class LookTextures;

// The one way a humanoid model is dressed; the dressing operations differ only in the look they
// hand it and in the order the look variants are switched.
namespace dressing {

// A whole look. Absent fields leave that part of the model as it was.
struct Look {
    const AssetName* baseArmor = nullptr;  // on "texture_armor" before any item
    const AssetName* basePants = nullptr;  // on "texture_pants" before any item
    const AssetName* skin = nullptr;
    int beard = 0;
    int hair = 0;
    int hairColor = 0;
    const ItemList* worn = nullptr;
};

enum class Order {
    AllOffThenAllOn,   // every look variant switched off, then each one dressed
    VariantByVariant,  // each variant switched off and dressed before the next
};

// Dresses `model` in `look`: base textures, skin, beards, hairs, then the look variants and the
// textures of the worn items, later writes winning.
void Dress(FleshDrop& model, const Look& look, const LookTextures& data, Order order);

// Dresses `model` as `character` looks, over the player's default armour and trousers.
void DressCharacter(FleshDrop& model, const CustomComponents::Character& character, const LookTextures& data,
                    Order order);

// Tints the beard and hair variants with the hair colour and shows the chosen two.
void DressHairs(FleshDrop& model, int beard, int hair, int hairColor, const LookTextures& data);

}  // namespace dressing
