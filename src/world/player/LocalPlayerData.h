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

    // Once a game second: the characteristics from the base values, the working equipment and the
    // running buffs, into the selected character and the panel; the cell capacities; the bars.
    void RefreshMyCharacteristics();
};
