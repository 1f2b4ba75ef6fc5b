#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

class ManagerCanvas;

// The inventory and vault screens with their item windows and panels.
void BuildInventoryScreens(engine::Scene& scene, engine::GameObject* game, ManagerCanvas& canvas);
