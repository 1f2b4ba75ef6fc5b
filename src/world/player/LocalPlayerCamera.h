#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

// The follow camera: after every frame it moves a fixed fraction of the way to the player plus its
// offset, and for a moment after the player's blow lands on a humanoid enemy to a closer offset at
// half the pace. It never turns.
class LocalPlayerCamera : public engine::Component {
public:
    static inline engine::Ref<LocalPlayerCamera> instance;

    engine::Ref<engine::GameObject> playerVisor;  // its local position is the normal offset
    engine::Ref<engine::GameObject> playerVisorAttack;  // its local position is the offset of a hit shake
    engine::Ref<engine::GameObject> player;  // what the camera follows
    float attackDrizz = 0;  // seconds left of the hit shake; humanoid enemies set it when hit
    engine::Ref<engine::Camera> camera;  // the scene camera that is moved

    void Awake() override;
    void LateUpdate() override;
};
