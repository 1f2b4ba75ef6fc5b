#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "state/Item.h"

class SpawnPoint;

// A loot container in the world: the items it still holds and the spawn point whose creature left it.
// `DropList` is the creature's own list, so what is taken here is gone from the creature's loot too.
class LootData : public engine::Component {
public:
    std::shared_ptr<ItemList> DropList = std::make_shared<ItemList>();
    engine::Ref<SpawnPoint> parent;
};
