#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

class ManagerCanvas;

// The quest, barman, vendor with its sale view, craft and auction windows.
void BuildNpcScreens(engine::Scene& scene, engine::GameObject* game, ManagerCanvas& canvas);
