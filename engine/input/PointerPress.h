#pragma once

#include "engine/math/Vector2.h"

namespace engine {

class Collider;
class Scene;

// The primary pointer going down over the world, for what no widget took: widgets come first,
// so a caller asks the UI (HitTest) before it presses the world behind it.
//
// The collider under `screenPoint` (pixels, y up from the bottom-left) is the nearest one that
// the ray of the scene's main camera through the point enters (see PhysicsWorld::Raycast); none
// without a main camera, without colliders, or where the ray meets nothing.
Collider* ColliderUnderPointer(const Scene& scene, Vector2 screenPoint);

// Runs OnMouseDown on the enabled components of the collider's object, in their order.
void SendMouseDown(Collider& collider);

// Both of the above: the collider pressed, or nullptr when the press met nothing.
Collider* PressWorldAt(const Scene& scene, Vector2 screenPoint);

}  // namespace engine
