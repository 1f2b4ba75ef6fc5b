#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

// A progress bar anchored in the world: the gathering bar of a resource node or chest, and one per
// craft master. It counts down each physics step while it has a target, and completes once its time
// reaches 0: the gathering bar opens the target's loot window, a craft bar marks the order done.
class InteractiveBar : public engine::Component {
public:
    engine::Ref<engine::GameObject> interactiveTarget;  // what the bar works for; none while idle
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::GameObject> chield;  // the visible bar, shown while running
    engine::Ref<engine::Image> craftDoneImage;  // shown when a craft order is done; may be absent
    engine::Ref<engine::Image> bar;  // its fill shows the progress
    float time = 0;  // seconds still to run
    float starttime = 0;  // the full duration

    // Starts the bar over `_time` seconds; the second form sets the time left and the full time apart.
    void PlayAnimationBar(float _time);
    void PlayAnimationBar(float _time, float _starttime);
    // Shows the bar (hiding the done image), hides it, and puts the fill back at its local origin.
    void EnableBar();
    void DisableBar();
    void StopAnimation();

    void FixedUpdate() override;
    // A bar with a target stands over it on screen.
    void LateUpdate() override;

private:
    // One step of the countdown; true once the time has run out.
    bool CountDown();
};
