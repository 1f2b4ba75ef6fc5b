#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

class LocalPlayerData;
class ManagerCanvas;
class ManagerData;

// Once the HUD parts of the tick and the world exist: places them in their screens, points the wallet
// and the equipment column at their cells, and links what needs the world (its root, the camera).
void FinishInterface(engine::Scene& scene, ManagerCanvas& canvas, LocalPlayerData& live, ManagerData& data);
