#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"

class ManagerCanvas;
class ManagerData;

// The interface tree under `root`: the menu and game canvases with the modules the managers reach.
void BuildInterface(engine::Scene& scene, engine::GameObject& root, ManagerCanvas& canvas, ManagerData& data);

// The active-quest row of the map screen.
engine::Template QuestRowTemplate();
