#pragma once

#include "engine/physics/ColliderShape.h"

namespace engine {

// Whether two world shapes overlap; touching counts.
bool Overlaps(const ColliderShape& s, const ColliderShape& t);

}  // namespace engine
