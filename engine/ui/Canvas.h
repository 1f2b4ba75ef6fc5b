#pragma once

#include "engine/core/Component.h"

namespace engine {

// The root of a UI tree. A root canvas covers the whole screen; canvases with a higher
// `sortingOrder` are drawn (and hit) above lower ones, equal orders in scene order. A disabled
// canvas shows nothing and takes no clicks.
class Canvas final : public Component {
public:
    int sortingOrder = 0;
};

}  // namespace engine
