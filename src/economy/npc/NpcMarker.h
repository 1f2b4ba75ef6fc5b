#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Keeps the overhead marker of the NPC carrying this on screen over it after every frame, whether
// the marker is shown or hidden, with no test whether the point is on the screen.
class NpcMarker : public engine::Component {
public:
    // World units above the NPC's position: the vault keeper's marker sits lower than the others'.
    static constexpr float kHeight = 2.3f;
    static constexpr float kVaultHeight = 1.8f;

    engine::Ref<engine::GameObject> track;  // the marker; nothing moves without it
    float height = kHeight;

    void LateUpdate() override;
};
