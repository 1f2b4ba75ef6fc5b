#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The player's interaction detector. Until its contacts are built, it holds only the object the
// player can interact with, which the HUD's interaction label follows.
class LootDetector : public engine::Component {
public:
    static inline engine::Ref<LootDetector> instance;

    engine::Ref<engine::GameObject> interactiveTarget;  // its tag decides the interaction; none when idle

    void Awake() override { instance = this; }
};
