#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "state/ContentPack.h"

class ManagerData;
class LocalPlayerMovement;

// Builds the pack's world under the scene's "World": the unit templates, the map tiles that stream
// their layers, the spawn points, rocks, start and resurrection points into the game state's
// registries, the player's streaming and roof probes, and the navmesh (built once, here). The NPCs,
// with their services, looks and markers, are made under "World/NPC" at the first world entry.
void BuildWorldContent(engine::Scene& scene, engine::GameObject& world, ManagerData& data, const ContentPack& content,
                       LocalPlayerMovement& player);
