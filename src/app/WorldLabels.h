#pragma once

#include <optional>
#include <string>

namespace engine {
class GameObject;
}

// The name the window writes over a drawn object: creatures and NPCs by their unit's name, the
// local player by its character's, other players by their object's; none for anything else.
std::optional<std::string> WorldLabel(const engine::GameObject& drawn);
