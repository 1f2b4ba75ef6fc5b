#pragma once

#include "engine/core/Component.h"

// Keeps its object's tree alive when another scene is loaded.
class Immortal : public engine::Component {
public:
    void Awake() override;
};
