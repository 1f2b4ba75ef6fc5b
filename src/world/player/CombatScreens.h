#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// What the player's combat asks of the screens: the resurrection screen at death and the quick-use
// buttons whose overlays stop when the bolts run out. The screen controller implements it and sets
// `instance` when it wakes; none without one.
class CombatScreens {
public:
    static inline engine::Ref<CombatScreens> instance;

    virtual ~CombatScreens() = default;

    virtual void ShowModuleRessurection() = 0;
    virtual const std::vector<engine::Ref<engine::GameObject>>& ConsumableButtons() const = 0;
};
