#pragma once

#include "engine/core/Scene.h"

class ManagerCanvas;
class ManagerData;

// The interaction's parts of the game scene: the loot bag and world button templates with their
// parents, and the player's interaction detector over the loot window's cells and the interact
// button, with their taps bound.
void BuildInteraction(engine::Scene& scene, ManagerCanvas& canvas, ManagerData& data);
