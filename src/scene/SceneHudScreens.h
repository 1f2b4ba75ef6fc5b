#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

class ManagerCanvas;

// The HUD: controller with the button sets, loot window, interaction and bars, chat and guest form.
void BuildHudScreens(engine::Scene& scene, engine::GameObject* game, ManagerCanvas& canvas);
