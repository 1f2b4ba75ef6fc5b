#include "world/creatures/Boar.h"

#include "world/creatures/CombatRecord.h"

void Boar::TakeDamage(float damage, engine::GameObject* who) { RecordBlow(damage, who); }
