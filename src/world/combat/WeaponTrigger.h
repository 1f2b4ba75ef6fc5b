#pragma once

#include "engine/core/Component.h"

// The trigger on the player's sword: during an attack every "Enemy" it touches takes the blow; after a
// blocked hit (`counterAttack`) the first "Enemy" it touches is stunned.
class WeaponTrigger : public engine::Component {
public:
    bool counterAttack = false;  // the next contact is a counter-attack

    void OnTriggerEnter(engine::Collider& other) override;
};
