/*
 * Dresses an NPC that has both look and config, then creates its interaction zone.
 */
#include "economy/npc/NpcStart.h"

#include "world/interaction/InteractiveNPCZone.h"

void StartNpc(engine::GameObject& npc, FleshDrop* look, const UnitData* config) {
    if (look && config) look->HumanoidRefreshSet(config->UnitSet);
    InteractiveNPCZone::Create(npc, false);
}
