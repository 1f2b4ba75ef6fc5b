#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "world/interaction/InteractionTexts.h"

// The on-screen interaction button of an NPC or a resource node: it follows its object on screen
// and works only within 2.5 of the player's model.
class InteractiveNPCZone : public engine::Component {
public:
    engine::Ref<engine::GameObject> npc;  // what it follows
    bool isActive = false;  // it goes once its object is gone
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> image;
    float destroyDelay = InteractionTexts::kZoneLifetime;  // no behaviour

    // A new button for `followed` from the world's NPC button template under the buttons' layer;
    // none where the world has no such template.
    static InteractiveNPCZone* Create(engine::GameObject& followed, bool isActive);

    void LateUpdate() override;
    // The button: the followed object becomes the detector's target and is interacted with, whatever
    // was held and even in combat.
    void Activation();
};
