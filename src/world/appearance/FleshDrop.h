#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/render/Renderer.h"
#include "state/Character.h"
#include "state/ConfigEntries.h"
#include "state/ConfigRefs.h"
#include "world/appearance/AvatarRecord.h"

// The appearance of a humanoid model: the textures and look variants it is dressed in.
class FleshDrop : public engine::Component {
public:
    std::vector<Equipment> equipment;  // the model's look variants
    bool npc = false;
    AssetName textureBody;  // the body skin; its name is a character's `skin`
    AssetName texturePants, textureArmor, textureGloves, textureBoots;
    AssetName textureHead, textureHair;
    engine::Ref<engine::Renderer> characterRenderer;  // the body; its material takes the textures
    // Holders whose children are the beard and hair variants (child index = number).
    engine::Ref<engine::GameObject> beards, hairs;
    // On another player's avatar: the avatar whose record holds that player's look.
    engine::Ref<AvatarRecord> syncCharacter;
    // A fighter's severable limbs: the template of each loose part and the bone it leaves.
    engine::Template prefHead, prefLeftArm, prefLeftForeArm, prefLeftLegDown, prefLeftLegUp, prefRightArm,
        prefRightForeArm, prefRightLegDown, prefRightLegUp;
    engine::Ref<engine::GameObject> hipsHead, hipsLeftArm, hipsLeftForeArm, hipsLeftLegDown, hipsLeftLegUp,
        hispRightArm, hipsRightForeArm, hipsRightLegDown, hipsRightLegUp;

    // A non-player model puts on its fixed outfit.
    void Awake() override;

    // Dresses the model as the character chosen on the account screen.
    void LocalRefreshSet();
    // Dresses an avatar from its record: skin, beard, hair and their colour, worn items.
    void SynkCharacterRefreshSet();
    // Dresses the model in a random look wearing `config` (all but its helm).
    void HumanoidRefreshSet(const EquipmentSetConfig& config);

    // Puts `textureBody` on the body material's skin.
    void RefreshTexture();
    // Beard, hair and their colour as the character being created has them.
    void RefreshHairs();
};
