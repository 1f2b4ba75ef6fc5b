#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "state/ConfigRefs.h"
#include "state/Enumerations.h"
#include "state/Item.h"
#include "state/InventoryEquipment.h"
#include "state/InventorySupport.h"
#include "state/Characteristics.h"

// The local player's live state while in the world: the inventories (the main and resource lists are
// the selected character's own lists until a screen redraw replaces them with copies), the quick-use
// and equipment slots, the characteristics panel and the player unit's base values.
class LocalPlayerData : public engine::Component {
public:
    static inline engine::Ref<LocalPlayerData> instance;

    std::shared_ptr<ItemList> inventoryMain = std::make_shared<ItemList>();
    std::shared_ptr<ItemList> inventoryResource = std::make_shared<ItemList>();
    std::vector<std::shared_ptr<InventorySupport>> inventorySupport;  // configured with the scene
    std::vector<std::shared_ptr<InventoryEquipment>> inventoryEquipment;  // one per slot; configured
    std::vector<std::shared_ptr<Characteristics>> MyCharacteristics;  // the panel's rows; configured
    UnitDataRef PlayerConfig;  // the player unit's base values
    std::vector<std::string> questsCanBeCompleted;  // ids of active quests whose objectives are met
    int inventory_slots_count_base = 5;
    int vault_slots_count_base = 6;
    Area area = Area::Ground;

    void Awake() override;

    // The one way an item enters the player's possessions: a coin into its wallet entry, any other
    // item into the main inventory (`Main` and `Universal`) or the resource inventory (`Resource`),
    // topping up the stacks of the same definition that have room first, in list order; what is left
    // becomes one new entry (a new `Item`: `loot` itself never enters a list) with `loot`'s durability.
    // `loot.count` ends as the part that topped up no stack. No room test: callers that need one ask
    // `CanAdd` first. `show` puts up the notice "+<count> <name>" in the player's language. An item
    // without a definition or with a count below 1 takes nothing in.
    void AddNewLoot(Item& loot, bool show);
    // The room test for `item` entering its inventory, by its `backpackStorage`: `Main` against the main
    // cell count, `Resource` against the resource cell count, `Universal` always. A free cell takes
    // anything; an exactly full inventory takes a stacking item only when its whole count fits into the
    // free room of the stacks of the same definition; an overfull one takes nothing. Coins are tested
    // like any item: callers that give coins to the wallet unasked do so before asking. Changes nothing.
    bool CanAdd(const Item& item) const;

    // Once a game second: the characteristics from the base values, the working equipment and the
    // running buffs, into the selected character and the panel; the cell capacities; the bars.
    void RefreshMyCharacteristics();
};
