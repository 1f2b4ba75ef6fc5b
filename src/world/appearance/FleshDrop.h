#pragma once

#include "engine/core/Component.h"
#include "state/ConfigRefs.h"

// The appearance of a humanoid model: the textures and look variants it is dressed in.
class FleshDrop : public engine::Component {
public:
    bool npc = false;
    AssetName textureBody;  // the body skin; its name is a character's `skin`
    AssetName texturePants, textureArmor, textureGloves, textureBoots;
    AssetName textureHead, textureHair;
};
