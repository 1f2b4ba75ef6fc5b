/*
 * Keeps the names of the held buttons in one process-wide set. Being in the set means pressed, so
 * repeating a press or a release changes nothing.
 */
#include "engine/input/TouchButtons.h"

#include <set>
#include <string>

namespace engine {

namespace {
std::set<std::string, std::less<>>& Pressed() {
    static std::set<std::string, std::less<>> pressed;
    return pressed;
}
}  // namespace

void TouchButtons::Set(std::string_view name, bool pressed) {
    auto& set = Pressed();
    if (pressed)
        set.emplace(name);
    else if (auto it = set.find(name); it != set.end())
        set.erase(it);
}

bool TouchButtons::IsPressed(std::string_view name) { return Pressed().find(name) != Pressed().end(); }

void TouchButtons::Reset() { Pressed().clear(); }

}  // namespace engine
