#pragma once

#include "engine/core/Scene.h"
#include "state/ContentPack.h"

// Builds the game scene: the managers, the interface tree, the local player and the templates they
// use, configured from the content pack. Call before the first frame; the managers start in it.
class GameScene {
public:
    static void Build(engine::Scene& scene, const ContentPack& content);
};
