#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

// Something a canvas draws. An enabled graphic with `raycastTarget` takes the clicks on its
// rectangle (handing them to the nearest widget at or above it), so a panel on top blocks what
// lies beneath it.
class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;
};

}  // namespace engine
