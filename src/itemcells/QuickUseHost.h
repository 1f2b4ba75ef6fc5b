#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "state/Bolt.h"
#include "state/Buff.h"
#include "state/Character.h"
#include "state/InventorySupport.h"

// What a quick-use cell needs of the game around it: the played character, the live quick slots, the
// chosen bolts, the HUD's quick-use cells, the buff icons and the two sounds. The screen controller
// implements it and sets `instance` when it wakes; none without one.
class QuickUseHost {
public:
    static inline engine::Ref<QuickUseHost> instance;

    virtual ~QuickUseHost() = default;

    // None while no character is played.
    virtual CustomComponents::Character* Played() = 0;
    // None without the live inventories, or without the combat manager.
    virtual std::vector<std::shared_ptr<InventorySupport>>* QuickSlots() = 0;
    virtual Bolt* ChosenBolts() = 0;
    virtual const std::vector<engine::Ref<engine::GameObject>>& ConsumableButtons() const = 0;
    // The buff's icon showing `label`, its picture and id: its own icon shown again, or a new one on the
    // buff panel that becomes its icon. None without the icon template.
    virtual engine::GameObject* ShowBuffIcon(CustomComponents::Buff& buff, const std::string& label) = 0;
    // On the interface channel: bolts chosen or released, and a consumable's buff started.
    virtual void PlayBoltsChosen() = 0;
    virtual void PlayBuffStarted() = 0;
};
