#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "world/interaction/InteractionTexts.h"
#include "world/interaction/LootData.h"

// The on-screen pickup button of one loot bag: it follows the bag on screen, works only within 1.8
// of the player's model, and goes with the bag, or takes the bag with it after 600 s of game time.
class InteractiveLootZone : public engine::Component {
public:
    engine::Ref<LootData> lootData;  // the bag it follows
    bool isActive = false;  // it goes once its bag is gone
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> image;
    float destroyDelay = InteractionTexts::kZoneLifetime;  // seconds of game time it may live

    void LateUpdate() override;
    // The button: the bag becomes the detector's target and is interacted with, whatever was held.
    void Activation();
};
