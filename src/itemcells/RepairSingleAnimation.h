#pragma once

#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

// The blinking overlay of a quick-use cell: a repeating sequence of sprites.
class RepairSingleAnimation : public engine::Component {
public:
    std::vector<engine::SpriteHandle> windowFrames;
    engine::Ref<engine::Image> window;
    int frame = 0;  // index of the sprite shown
    int delay = 0;  // calls since the last sprite change

    // One call of the blinking: every third call shows the next sprite (after the last, the first).
    void ActiveAnimation();
    // Stops the blinking on the first sprite.
    void DeactiveAnimation();
};
