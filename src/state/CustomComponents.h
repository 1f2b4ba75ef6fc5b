#pragma once

#include "engine/core/Component.h"

namespace CustomComponents {

// A scene component with no fields; it does nothing when first active and nothing each frame.
// Inside this namespace the name means the class, so code here spells the namespace `::CustomComponents`.
class CustomComponents : public engine::Component {
public:
    void Start() override {}
    void Update() override {}
};

}  // namespace CustomComponents
