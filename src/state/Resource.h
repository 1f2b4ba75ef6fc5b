/*
 * Plain record of a placed resource: its texts may be absent, and its rotation starts as all
 * zeros, not as the identity.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace CustomComponents {

struct Resource {
    std::optional<std::string> name;
    std::optional<std::string> id;
    engine::Vector3 position;
    engine::Quaternion rotation{0, 0, 0, 0};
};

}  // namespace CustomComponents
