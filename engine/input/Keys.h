#pragma once

#include <string_view>

namespace engine {

// Keys by name ("space", "escape", "w"). A change set between frames (by the window's events or
// the scriptable client) shows in the next frame: GetKeyDown and GetKeyUp hold for exactly that
// one frame, GetKey while the key is held. A press and release before the same frame give both
// a down and an up in it. Frames are counted by `Time::frameCount()`, so nothing needs to
// advance this state.
class Keys {
public:
    static void Set(std::string_view name, bool down);
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    static void Reset();
};

}  // namespace engine
