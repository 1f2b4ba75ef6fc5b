#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}  // namespace engine

// Moves a widget that follows something in the world to the screen point where `camera` shows
// `world`: its RectTransform is pinned by its pivot to that point of its parent's rectangle, keeping
// its size; a widget without one has its transform put at the point.
void FollowOnScreen(engine::GameObject& widget, const engine::Camera& camera, engine::Vector3 world);
