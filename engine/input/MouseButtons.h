#pragma once

namespace engine {

// The mouse buttons (0 the primary, 1 the secondary, 2 the middle), set by the window's events
// (a touch comes as the primary button) or the scriptable client. As with Keys, GetButton
// follows a change at once, while GetButtonDown and GetButtonUp hold for exactly the frame after
// it. Other button numbers read as up and are not kept.
class MouseButtons {
public:
    static constexpr int kPrimary = 0;
    static constexpr int kCount = 3;

    static void Set(int button, bool down);
    static bool GetButton(int button);
    static bool GetButtonDown(int button);
    static bool GetButtonUp(int button);
    static void Reset();
};

}  // namespace engine
