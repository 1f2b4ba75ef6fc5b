#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

class ManagerCanvas;
class ManagerData;

// The sign-in, server list, first-start, account, creation and guest screens of the menu canvas. Every
// object a field of the screen controller points to is named as that field.
void BuildMenuScreens(engine::Scene& scene, engine::GameObject* menu, ManagerCanvas& canvas, ManagerData& data);
