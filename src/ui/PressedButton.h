#pragma once

#include "engine/core/Component.h"

// A marker on pressable widgets; it has no behaviour.
class PressedButton : public engine::Component {
public:
    void Okis() {}
};
