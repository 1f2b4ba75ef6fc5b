#pragma once

#include "engine/core/Scene.h"
#include "state/ContentPack.h"

class LocalPlayerData;
class ManagerCanvas;

// What the one-second tick writes and the interface does not provide already: the bars, the buff
// icons' parent and template, the quick-use cells, the live quick and equipment slots, the
// characteristics rows, the wallet, the repair-price texts and the achievement banner.
void BuildGameHud(engine::Scene& scene, ManagerCanvas& canvas, LocalPlayerData& live, const ContentPack& content);
