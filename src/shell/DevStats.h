#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// The diagnostics overlay: device facts once, and every second the frames counted in that second
// with the smallest and largest counts seen. The extremes restart after the seventh reading, so
// the start-up frames stop weighing on them.
class DevStats : public engine::Component {
public:
    engine::Ref<engine::Text> txtFPS, txtSceneLoad;
    float cd = 1;        // seconds until the next reading
    int FrameLast = 0;   // frame number at the last reading
    int cdFrame = 0;     // readings taken
    int minFrame = 0, maxFrame = 0;

    static constexpr int kResetAfter = 7;  // readings

    void Start() override;
    void Update() override;
};
