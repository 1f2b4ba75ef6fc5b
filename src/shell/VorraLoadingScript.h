#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/ui/Slider.h"

// The script of the loading scene: when it starts it asks for the game scene, which replaces the
// loading scene between frames. It shows no progress of its own.
class VorraLoadingScript : public engine::Component {
public:
    engine::Ref<engine::Slider> bar;
    bool isLoading = true;
    float timer = 1;

    void Start() override;

    // Asks for the game scene and, once a frame until it is in place, nudges `bar` along (back to
    // the start past 0.94). Nothing starts it.
    engine::Routine LoaderScenes();
};
