#pragma once

#include "engine/core/GameObject.h"
#include "state/UnitData.h"
#include "world/appearance/FleshDrop.h"

// What every NPC's component does when it starts: where its kind has a look (`look` and `config`
// given), a new random look wearing the unit's set, drawn again at every start; then its on-screen
// interaction button, tied to `npc` and kept after it is gone, shown only while the player is near.
void StartNpc(engine::GameObject& npc, FleshDrop* look, const UnitData* config);
