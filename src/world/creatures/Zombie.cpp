/*
 * Passes the damage on to RecordBlow and ignores who struck.
 */
#include "world/creatures/Zombie.h"

#include "world/combat/CombatRecords.h"

void Zombie::TakeDamage(float damage, engine::GameObject*) { RecordBlow(damage); }
