#pragma once

#include "world/combat/GeneralBehavior.h"

// The combatant base's records for creatures, which are not combatants themselves: a kill of the
// creature and a blow dealt to it.
inline void RecordKill(Options* options) {
    GeneralBehavior record;
    record.Death(options);
}

inline void RecordBlow(float damage, engine::GameObject* who) {
    GeneralBehavior record;
    record.TakeDamage(damage, who);
}
