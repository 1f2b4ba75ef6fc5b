#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

class ManagerCanvas;

// Death, stuck character, world loading, market, daily rewards, and the map's and mail's contents.
void BuildWorldScreens(engine::Scene& scene, engine::GameObject* game, ManagerCanvas& canvas);
// The canvas above both views: the message box, the waiting screen and the notice layer.
void BuildOverlay(engine::Scene& scene, engine::GameObject& root, ManagerCanvas& canvas);
