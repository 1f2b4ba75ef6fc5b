#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "state/ConfigRefs.h"

// Gives an NPC that carries one of the NPC services what that service dresses and marks it with:
// its unit, an appearance on its model (but for the vault keeper, whose model keeps its look), and
// an overhead marker under `markers` that follows it on screen, hidden until its owner shows it.
// Other NPCs are left as they are.
void AddNpcLookAndMarker(engine::GameObject& npc, const UnitDataRef& unit, engine::Transform* markers);
