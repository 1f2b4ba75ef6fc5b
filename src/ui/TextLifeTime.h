#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// A floating notice: after every frame it rises and fades a step, and it destroys itself once its
// life (game time) has run out. The rise and the fade are per frame, not per second.
class TextLifeTime : public engine::Component {
public:
    static constexpr float kRisePerFrame = 0.4f;
    static constexpr float kFadePerFrame = 0.002f;

    engine::Ref<engine::Text> text;
    float lifeTime = 1.2f;  // seconds of game time

    void LateUpdate() override;
};
