/*
 * Keeps one PressState per button in a fixed, process-wide array. Set and the queries reach it
 * through Find, which answers null for a number outside the array, so such a Set does nothing and
 * such a query returns false.
 */
#include "engine/input/MouseButtons.h"

#include "engine/input/PressState.h"

#include <array>
#include <cstddef>

namespace engine {

namespace {
std::array<PressState, MouseButtons::kCount>& States() {
    static std::array<PressState, MouseButtons::kCount> states;
    return states;
}
PressState* Find(int button) {
    return button >= 0 && button < MouseButtons::kCount ? &States()[static_cast<std::size_t>(button)] : nullptr;
}
}  // namespace

void MouseButtons::Set(int button, bool down) {
    if (PressState* b = Find(button)) b->Set(down);
}

bool MouseButtons::GetButton(int button) {
    const PressState* b = Find(button);
    return b && b->held;
}

bool MouseButtons::GetButtonDown(int button) {
    const PressState* b = Find(button);
    return b && b->pressedThisFrame();
}

bool MouseButtons::GetButtonUp(int button) {
    const PressState* b = Find(button);
    return b && b->releasedThisFrame();
}

// Fresh states also forget a press or release that was still waiting for the next frame.
void MouseButtons::Reset() { States() = {}; }

}  // namespace engine
