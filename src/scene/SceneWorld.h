#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "state/ContentPack.h"

class ManagerData;
class LocalPlayerMovement;

// Builds the pack's world under the scene's "World": the unit templates, the map tiles that stream
// their layers, the spawn points, rocks, start and resurrection points and NPCs into the game state's
// registries, the player's streaming and roof probes, and the navmesh (built once, here).
void BuildWorldContent(engine::Scene& scene, engine::GameObject& world, ManagerData& data, const ContentPack& content,
                       LocalPlayerMovement& player);
