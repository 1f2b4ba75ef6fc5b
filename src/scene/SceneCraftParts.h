#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

class CraftManager;
class ManagerCanvas;

// The craft button's own ButtonCraft, the count slider's handler and the order option panel of the
// craft window `craft`.
void BuildCraftOrderParts(engine::Scene& scene, engine::GameObject* craft, ManagerCanvas& canvas);
// The craft master's own progress bar, over the game screen where it exists.
void AttachCraftBar(engine::GameObject& npc, CraftManager& master);
