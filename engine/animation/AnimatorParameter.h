#pragma once

#include "engine/animation/AnimatorParameterType.h"

#include <string>

namespace engine {

// One declared parameter: its name, its type and the value it starts with (a bool starts true
// when `initial` is not 0; a trigger always starts unset).
struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float initial = 0.0f;
};

}  // namespace engine
