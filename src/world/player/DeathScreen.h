#pragma once

#include "engine/core/Ref.h"

// The death screen as the player's controller opens it when health reaches 0. The screen controller
// implements it and sets `instance` when it wakes; none without one.
class DeathScreen {
public:
    static inline engine::Ref<DeathScreen> instance;

    virtual ~DeathScreen() = default;

    virtual void ShowModuleRessurection() = 0;
};
