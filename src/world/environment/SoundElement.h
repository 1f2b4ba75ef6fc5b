#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

// A character's foot: on touching the ground it plays a footstep as loud as the foot is near the
// local player's model, raises dust outdoors, and, on the local player's own feet, records the map
// tile underfoot as the selected character's location.
class SoundElement : public engine::Component {
public:
    engine::Ref<engine::GameObject> mainCharacter;  // not used
    engine::Template stepDust;                      // the dust effect; configured with the scene

    // The volume of a footstep `distance` away from the player's model; none from 11 on.
    static std::optional<float> FootstepVolume(float distance);

    // With sound switched off the element, and on a "Foot" its box collider, go quiet for good.
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    // Whether this foot belongs to the local player's model (not a remote player's or an NPC's).
    bool OnLocalPlayer() const;
};
