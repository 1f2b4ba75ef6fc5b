#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The combat singleton. Until targeting and the damage line are built on it, it holds only the two
// flags the HUD follows.
class BattleManager : public engine::Component {
public:
    static inline engine::Ref<BattleManager> instance;

    bool combat = false;     // the player is in active combat
    bool preCombat = false;  // an enemy entered the targeting sphere outside active combat

    void Awake() override { instance = this; }
};
