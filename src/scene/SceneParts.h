#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "state/ContentPack.h"

class LocalPlayerData;
class ManagerCanvas;
class ManagerData;

// The interface tree under `root`: the menu and game canvases with the modules the managers reach.
void BuildInterface(engine::Scene& scene, engine::GameObject& root, ManagerCanvas& canvas, ManagerData& data);

// The active-quest row of the map screen.
engine::Template QuestRowTemplate();

// What the one-second tick writes and the interface does not provide already: the bars, the buff
// icons' parent and template, the quick-use cells, the live quick and equipment slots, the
// characteristics rows, the wallet, the repair-price texts and the achievement banner.
void BuildGameHud(engine::Scene& scene, ManagerCanvas& canvas, LocalPlayerData& live, const ContentPack& content);
