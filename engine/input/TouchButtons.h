#pragma once

#include <string_view>

namespace engine {

// On-screen buttons that the game polls by name while they are held (as opposed to UI buttons,
// which run listeners on a click).
class TouchButtons {
public:
    static void Set(std::string_view name, bool pressed);
    static bool IsPressed(std::string_view name);
    static void Reset();
};

}  // namespace engine
