#pragma once

#include "world/combat/GeneralBehavior.h"

// A combatant configured with the scene; it adds no operation and nothing reads its field.
class PlayerData : public GeneralBehavior {
public:
    float InflictDamage = 0;
};
