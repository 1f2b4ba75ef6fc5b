#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Light.h"

// Sets the sun's shadow mode by number; nothing in the game calls it.
class GameSettings : public engine::Component {
public:
    engine::Ref<engine::Light> Sun;

    // 0 none, 1 hard, 2 soft; any other number changes nothing.
    void ChooseShadow(int num);
};
