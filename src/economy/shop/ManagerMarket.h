#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "state/ConfigRefs.h"

// The shop: the two ruby-priced market buffs. While the duration buff runs, food buffs last longer.
class ManagerMarket : public engine::Component {
public:
    static inline engine::Ref<ManagerMarket> instance;

    BuffDataRef buffDuratation;
    BuffDataRef buffIncreace;

    void Awake() override { instance = this; }
};
