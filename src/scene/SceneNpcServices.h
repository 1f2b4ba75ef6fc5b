#pragma once

#include "engine/core/GameObject.h"
#include "state/ConfigRefs.h"
#include "state/ContentPack.h"

// Tags an NPC of the world for the interaction it offers and gives it the service's component with
// its lists: the vendor sells every item with a price, the barman every food with a price, the craft
// master makes every recipe, the vault keeper opens the vault. Quest givers are tagged only; other NPCs are
// left as they are.
void AddNpcService(engine::GameObject& npc, const UnitData& unit, const ContentPack& content);
