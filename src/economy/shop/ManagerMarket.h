#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "state/ConfigRefs.h"
#include "world/player/MarketBuffs.h"

// The shop: the two ruby-priced market buffs. While the duration buff runs, food buffs last longer.
class ManagerMarket : public engine::Component, public MarketBuffs {
public:
    static inline engine::Ref<ManagerMarket> instance;

    BuffDataRef buffDuratation;
    BuffDataRef buffIncreace;

    void Awake() override {
        instance = this;
        MarketBuffs::instance = this;
    }

    BuffDataRef DurationBuff() const override { return buffDuratation; }
    BuffDataRef IncreaseBuff() const override { return buffIncreace; }
};
