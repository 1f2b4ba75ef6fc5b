#pragma once

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "state/Character.h"

class FleshDrop;

// Makes a model follow a character record: every frame the reference point `ghost` takes the record's
// position and rotation and the model `skin` goes halfway to it; on physics steps the record's
// attack status sets the animator's "attack". Nothing in the game creates or feeds one yet.
class SyncCreature : public engine::Component {
public:
    // The share of the way to the ghost the model covers each frame.
    static constexpr float kFollowFactor = 0.5f;

    std::shared_ptr<CustomComponents::Character> character;
    engine::Ref<engine::GameObject> ghost;
    engine::Ref<engine::GameObject> skin;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::Animator> animator;
    engine::Ref<FleshDrop> flesh;

    void Update() override;
    void FixedUpdate() override;
    // Does nothing: the look is not re-applied.
    void RefreshSkins();
};
