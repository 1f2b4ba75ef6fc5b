#pragma once

#include "engine/animation/AnimatorParameter.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

// What a template declares for its animators: the parameter names (any other name is a typo),
// the state it starts in and, optionally, how long each state lasts. Shared by every animator
// the template makes.
struct AnimatorController {
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::string defaultState;
    // Seconds per state. When the table is empty any state name may be played; otherwise only
    // the states it lists.
    std::map<std::string, float, std::less<>> stateLengths;
};

}  // namespace engine
