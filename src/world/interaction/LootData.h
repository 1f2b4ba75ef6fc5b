#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "state/Item.h"

class SpawnPoint;

// A loot container in the world: a bag a creature dropped ("Loot"), or the loot of a resource node or
// chest at a spawn point ("Resource", "Chest"), with a sphere trigger. A bag's `DropList` is the
// creature's own list, so what is taken here is gone from the creature's loot too.
class LootData : public engine::Component {
public:
    std::shared_ptr<ItemList> DropList = std::make_shared<ItemList>();
    engine::Ref<SpawnPoint> parent;  // the spawn point owning a node or chest; none for a bag
    bool lockedScript = false;  // emptied once: nothing more happens to it

    // The spawn point on the parent object, if any.
    void Awake() override;

    // After each take from the loot window: an emptied bag closes the window and goes at once; an
    // emptied node or chest closes it, shows its depleted look, starts its spawn point's respawn (when
    // it has one) and goes 3.5 real seconds later. A container still holding items is left as it is.
    void CheckLootData();

private:
    // Closes the loot window over this container and takes it out of contacts and interaction.
    void Close();
    engine::Routine RemoveLater();
};
