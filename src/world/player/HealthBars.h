#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

// The local player's health and energy bars on the game screen. The screen controller implements it
// and sets `instance` when it wakes; none without one.
class HealthBars {
public:
    static inline engine::Ref<HealthBars> instance;

    virtual ~HealthBars() = default;

    virtual engine::Image* LocalPlayerHpBar() const = 0;
    virtual engine::Image* LocalPlayerEnergyBar() const = 0;
};
