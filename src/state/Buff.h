#pragma once

#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "state/ConfigRefs.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace CustomComponents {

// One active buff of a character.
struct Buff {
    int id = 0;  // the definition's id
    std::optional<std::string> name;  // set by no operation
    AssetName icon;  // copied from the definition by the code that creates the buff
    // Seconds left; 0, or a value between -10 and 0, ends the buff; below -10 it is permanent.
    float duratation = 0;
    int count = 0;  // shown in the icon of a permanent buff
    BuffDataRef data;
    engine::Ref<engine::GameObject> gObject;  // its icon on screen; none until one is created
};

}  // namespace CustomComponents
