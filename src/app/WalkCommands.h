#pragma once

#include <string>

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

// Walks an object's navigation agent to `target` over the navmesh. On success `destination` is
// where the path ends (the nearest reachable point when `target` cannot be reached). False with a
// reason in `error` when the object has no agent, the agent is disabled, the scene has no navmesh,
// or `target` is not over the navmesh.
bool WalkTo(engine::GameObject& object, engine::Vector3 target, engine::Vector3& destination, std::string& error);

// Where an object stands in the world.
engine::Vector3 WorldPositionOf(const engine::GameObject& object);
