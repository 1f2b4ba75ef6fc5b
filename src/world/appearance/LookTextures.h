#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "state/Character.h"
#include "state/ConfigRefs.h"

// The textures characters are dressed in, as configured with the scene: the skins a character may
// have, the hair colours, what the body wears where no item is worn, and the characters whose look the
// menus show. The game-state manager
// implements it and sets `instance` with its own; none without one.
class LookTextures {
public:
    static inline engine::Ref<LookTextures> instance;

    virtual ~LookTextures() = default;

    virtual const std::vector<AssetName>& Skins() const = 0;
    virtual const std::vector<AssetName>& HairColors() const = 0;
    virtual const AssetName& NullTexture() const = 0;
    virtual const AssetName& DefaultArmor() const = 0;
    virtual const AssetName& DefaultPants() const = 0;
    // How many hair and beard variants a model has.
    virtual int HairsCount() const = 0;
    virtual int BeardsCount() const = 0;
    // The character chosen on the account screen (none before one is) and the one being created.
    virtual const CustomComponents::Character* LookOfSelected() const = 0;
    virtual CustomComponents::Character* LookOfCreated() = 0;
};
