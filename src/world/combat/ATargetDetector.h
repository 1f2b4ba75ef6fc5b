#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The trigger sphere around the player: the creatures inside it are the ones the player can target.
class ATargetDetector : public engine::Component {
public:
    engine::Ref<engine::GameObject> player;
    std::vector<engine::Ref<engine::GameObject>> targets;
    engine::Ref<engine::GameObject> deleteObject;  // the entry to drop
    bool add = false;  // the object of the current contact is not listed yet
    bool delete_ = false;  // `deleteObject` is to be dropped
    float minDistance = 0;
    float interval = 0;  // seconds since the last check

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    // Every 0.2 s: drops destroyed entries; an empty sphere ends the combat stance, otherwise the
    // last dead creature is dropped.
    void Update() override;
};
