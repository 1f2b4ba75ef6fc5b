#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/core/Scene.h"

class LocalPlayerMovement;
class ManagerCanvas;

// The parameters of the player model's animator, each at the value it starts with.
engine::AnimatorController PlayerAnimatorController();

// What the local player's controller works with beside its proxy and model: the proxy's navigation
// agent, the sword in the hand and sheathed, the block's sparks, the minimap on the game screen, the
// follow camera on the game camera and the player's two idle components.
void BuildPlayerParts(engine::Scene& scene, LocalPlayerMovement& player, ManagerCanvas& canvas);
