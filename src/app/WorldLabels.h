#pragma once

#include <optional>
#include <string>

namespace engine {
class GameObject;
}

// The name the window writes over a drawn object: creatures by their unit's name, players by
// their object's; none for anything else.
std::optional<std::string> WorldLabel(const engine::GameObject& drawn);
