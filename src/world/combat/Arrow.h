#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// A crossbow bolt in flight, made as a child of the creature it was shot at: it closes 30 % of the
// distance each frame, lands through the damage line and stays stuck until its time runs out.
class Arrow : public engine::Component {
public:
    float lifeTime = 7;  // seconds left
    bool lockArrow = false;  // arrived
    engine::Ref<engine::GameObject> boltLine;  // the trail while it flies
    engine::Ref<engine::GameObject> boltBlood;  // the blood once it is stuck

    void OnEnable() override;
    void Update() override;
};
