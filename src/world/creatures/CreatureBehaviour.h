#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "world/combat/IEnemyBehaviour.h"

// What every creature species shares: the creature interface and the handle to its own state.
class CreatureBehaviour : public engine::Component, public IEnemyBehaviour {
public:
    engine::Ref<Options> options;

    void Awake() override;
    Options* GetOptions() override;
};
