#pragma once

#include <optional>

namespace engine {
class GameObject;
}

// What `dump` shows of a creature: the health its species keeps, and whether it died.
struct CreatureReport {
    std::optional<float> health;
    std::optional<bool> dead;
};
CreatureReport DescribeCreature(const engine::GameObject& object);
