#pragma once

#include "engine/core/Ref.h"
#include "state/ConfigRefs.h"

// The shop's two ruby-priced buffs, which keep running through the player's death. The shop
// implements it and sets `instance` when it wakes; none without one.
class MarketBuffs {
public:
    static inline engine::Ref<MarketBuffs> instance;

    virtual ~MarketBuffs() = default;

    virtual BuffDataRef DurationBuff() const = 0;
    virtual BuffDataRef IncreaseBuff() const = 0;
};
