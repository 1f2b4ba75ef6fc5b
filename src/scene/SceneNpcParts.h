#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "state/ConfigRefs.h"

// Gives an NPC that carries one of the NPC services its unit (but for the vault keeper, who has
// none) and an overhead marker under `markers` that follows it on screen, hidden until its owner
// shows it. Other NPCs are left as they are.
void AddNpcLookAndMarker(engine::GameObject& npc, const UnitDataRef& unit, engine::Transform* markers);
