#pragma once

#include "world/creatures/CreatureBehaviour.h"

// A zombie: a species without behaviour of its own. It never moves, attacks or dies; a blow on it
// only counts towards the player's damage and attack progress.
class Zombie : public CreatureBehaviour {
public:
    void TakeDamage(float damage, engine::GameObject* who) override;
};
