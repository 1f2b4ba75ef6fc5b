#pragma once

#include "engine/core/Ref.h"

class SlotData;

// The item windows a tap on an inventory, equipment, quick-slot or vault cell opens. The screen
// controller implements it and sets `instance` when it wakes; none without one.
class ItemWindowScreen {
public:
    static inline engine::Ref<ItemWindowScreen> instance;

    virtual ~ItemWindowScreen() = default;

    virtual void LoadItemInformation(SlotData& cell) = 0;
    virtual void LoadItemInformationEquip(SlotData& cell) = 0;
    virtual void LoadItemInformationConsumableEquip(SlotData& cell) = 0;
    virtual void LoadItemInformationVault(SlotData& cell) = 0;
};
