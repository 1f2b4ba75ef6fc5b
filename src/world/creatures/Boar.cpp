/*
 * Hands the damage of a blow to RecordBlow and changes nothing else.
 */
#include "world/creatures/Boar.h"

#include "world/combat/CombatRecords.h"

void Boar::TakeDamage(float damage, engine::GameObject*) { RecordBlow(damage); }
