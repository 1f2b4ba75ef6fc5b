#pragma once

#include "world/creatures/CreatureBehaviour.h"

// A boar: present in the world without behaviour of its own. It never moves, attacks or dies;
// a blow on it only counts towards the player's damage and attack progress.
class Boar : public CreatureBehaviour {
public:
    void TakeDamage(float damage, engine::GameObject* who) override;
};
