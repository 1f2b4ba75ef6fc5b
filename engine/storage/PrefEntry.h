#pragma once

#include "engine/storage/PrefValue.h"

#include <string>

namespace engine {

// One preference as tools list it.
struct PrefEntry {
    std::string key;
    PrefValue value;

    PrefKind Kind() const { return KindOf(value); }
};

}  // namespace engine
