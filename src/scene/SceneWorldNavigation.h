#pragma once

#include "engine/navigation/NavMeshWorld.h"
#include "state/WorldDescription.h"

// Declares the world's walkable ground (every tile) and its obstacles (solid pieces of every layer,
// rocks and NPCs) from the description, which holds them whether or not a tile's layers are loaded.
void DeclareWorldNavigation(engine::NavMeshWorld& navigation, const WorldDescription& world);

// Declares and builds the world's navmesh once. A failed build is logged and leaves the scene without
// a mesh (its declarations dropped, so that nothing builds it again).
bool BuildWorldNavigation(engine::NavMeshWorld& navigation, const WorldDescription& world);
