#pragma once

#include <optional>

#include "engine/core/GameObject.h"

namespace engine {
class Camera;
}  // namespace engine

// The distance from `object` to the player's visible model; none without a player.
std::optional<float> DistanceToPlayer(const engine::GameObject& object);
// The camera the world buttons follow their objects through; none outside the world's view.
engine::Camera* WorldButtonsCamera();
