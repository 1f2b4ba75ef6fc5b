/*
 * Holds one enemy's state; name and id are optional, so an absent text differs from an empty one.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "state/Characteristics.h"
#include "state/Enumerations.h"

namespace CustomComponents {

struct Enemy {
    std::optional<std::string> name;
    std::optional<std::string> id;
    engine::Vector3 position;
    // Starts as four zeros, which is not the identity rotation.
    engine::Quaternion rotation{0, 0, 0, 0};
    Status status = Status::ready;
    std::shared_ptr<Characteristics> characteristics;
};

}  // namespace CustomComponents
