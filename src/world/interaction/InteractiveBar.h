#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

// A progress bar anchored in the world: the gathering bar, and one per craft master.
class InteractiveBar : public engine::Component {
public:
    engine::Ref<engine::GameObject> interactiveTarget;  // what the bar works for; none while idle
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::GameObject> chield;  // the visible bar, shown while running
    engine::Ref<engine::Image> craftDoneImage;  // shown when a craft order is done; may be absent
    engine::Ref<engine::Image> bar;  // its fill shows the progress
    float time = 0;  // seconds still to run
    float starttime = 0;  // the full duration
};
