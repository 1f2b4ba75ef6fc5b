#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "world/interaction/LootData.h"

// The pickup button of one loot container.
class InteractiveLootZone : public engine::Component {
public:
    engine::Ref<LootData> lootData;
    bool isActive = false;
};
