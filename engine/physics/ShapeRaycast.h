#pragma once

#include "engine/math/Ray.h"
#include "engine/physics/ColliderShape.h"

#include <optional>

namespace engine {

// The distance along `ray` at which it enters `shape`, if it does. A ray that starts inside a
// shape does not hit it: a camera standing in a trigger volume sees through it.
std::optional<float> RaycastShape(const Ray& ray, const ColliderShape& shape);

}  // namespace engine
