#pragma once

#include "engine/core/Scene.h"

class LocalPlayerMovement;

// The combat singleton and the player's combat parts: the sword with its trail and trigger, the
// block spark, the crossbow's muzzle and bolt, the lunge goals and the targeting sphere.
void BuildPlayerCombat(engine::Scene& scene, engine::GameObject& world, LocalPlayerMovement& player);
