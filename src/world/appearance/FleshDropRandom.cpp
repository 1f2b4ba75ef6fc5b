/*
 * Dresses a model in a random skin, beard, hair and hair colour, wearing pieces of a given
 * equipment set; the draws and the items are gathered in a Look that the shared dressing function
 * applies.
 */
#include "engine/math/Random.h"
#include "state/Item.h"
#include "world/appearance/Dressing.h"
#include "world/appearance/FleshDrop.h"
#include "world/appearance/LookTextures.h"

namespace {

int ChildCount(const engine::Ref<engine::GameObject>& holder) {
    engine::GameObject* object = holder.get();
    return object ? object->transform()->childCount() : 0;
}

}  // namespace

void FleshDrop::HumanoidRefreshSet(const EquipmentSetConfig& config) {
    const LookTextures* data = LookTextures::instance.get();
    if (!data) return;
    const std::vector<AssetName>& skins = data->Skins();

    dressing::Look look;
    look.baseArmor = look.basePants = &data->NullTexture();
    // Drawn in this order: skin, beard, hair colour, hair.
    const int skin = engine::Random::Range(0, static_cast<int>(skins.size()));
    // With no skins the pointer stays null, and Dress then leaves the skin texture alone.
    if (skin >= 0 && static_cast<size_t>(skin) < skins.size()) look.skin = &skins[static_cast<size_t>(skin)];
    look.beard = engine::Random::Range(0, ChildCount(beards));
    look.hairColor = engine::Random::Range(0, static_cast<int>(data->HairColors().size()));
    look.hair = engine::Random::Range(0, ChildCount(hairs));

    // The helm is not worn.
    ItemList worn;
    // Order matters: for each look variant the first piece it matches ends the walk, and only the
    // pieces before it put on their own textures.
    for (const ItemDataRef* piece : {&config.Armor, &config.Pants, &config.Boots, &config.Gloves, &config.Weapon})
        if (*piece) worn.push_back(std::make_shared<Item>(*piece, 1));
    // The look only points at the list, so `worn` has to outlive the Dress call.
    look.worn = &worn;
    dressing::Dress(*this, look, *data, dressing::Order::AllOffThenAllOn);
}
