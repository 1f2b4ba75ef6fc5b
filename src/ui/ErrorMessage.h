#pragma once

#include "engine/core/Component.h"

// A pop-up that hides itself 3 seconds of game time after each time it is shown.
class ErrorMessage : public engine::Component {
public:
    static constexpr float kShownSeconds = 3;

    float shutdownTime = kShownSeconds;

    void OnEnable() override;
    void Update() override;
};
