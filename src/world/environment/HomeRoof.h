#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

// A house's roof trigger: while the player's roof probe is inside, the roof casts only its shadow
// and the player counts as at home.
class HomeRoof : public engine::Component {
public:
    engine::Ref<engine::Renderer> roofMesh;  // configured with the scene

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
