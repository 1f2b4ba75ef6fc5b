#include "world/creatures/Zombie.h"

#include "world/creatures/CombatRecord.h"

void Zombie::TakeDamage(float damage, engine::GameObject* who) { RecordBlow(damage, who); }
