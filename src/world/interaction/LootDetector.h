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

    // Talking to the non-player character held as the target (LootDetectorNpc.cpp). A target without
    // the service's component opens its window empty; the craft branch then does nothing.
    // The quest giver's rows: to hand in, taken, or to take, for each quest it offers now.
    void InteractionQuestNPC();
    // The barman's and the vendor's windows with their lists.
    void InteractionBarmanNPC();
    void InteractionVendorNPC();
    // The craft master's recipes, or its finished order into the inventory when it fits.
    void InteractionCraftNPC();
    // The vault keeper's screens.
    void InteractionVaultNPC();
};
