#pragma once

#include "engine/core/GameObject.h"
#include "world/interaction/InteractiveBar.h"

// Starts a craft master's bar on an order: it follows `npc` and runs `time` of `starttime` seconds,
// its done image set to the finished-order picture and hidden until the bar runs out.
void StartCraftBar(InteractiveBar& bar, engine::GameObject* npc, float time, float starttime);
