#pragma once

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/ui/Text.h"
#include "state/Character.h"
#include "world/appearance/AvatarRecord.h"

class FleshDrop;

// The avatar of another player in the world: it holds that player's record, walks the visible model
// to where the server reports it, plays the reported activity, re-applies the look every 3 seconds
// and removes itself when the server stops reporting it (each update grants 20 life points, each
// 3-second check takes 2).
class SyncCharacter : public engine::Component, public AvatarRecord {
public:
    static constexpr int kLifePerUpdate = 20;
    static constexpr int kLifePerCheck = 2;
    static constexpr float kCheckInterval = 3;
    // Closer than this to its goal the model stands still.
    static constexpr float kArrived = 0.04f;
    // Added to the distance left to make the walking speed.
    static constexpr float kSpeedOffset = 0.2f;

    std::shared_ptr<CustomComponents::Character> character;
    // Configured with the template.
    engine::Ref<engine::GameObject> ghost;  // the reference point the model is placed on at creation
    engine::Ref<engine::Transform> ghostSync;
    engine::Ref<engine::GameObject> skin;  // the visible model; the chat bubble follows it
    engine::Ref<engine::Animator> animator;
    engine::Ref<FleshDrop> flesh;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::NavMeshAgent> skinAgent;
    int lifeTime = 0;
    std::string status;  // the activity the server reported
    engine::Ref<engine::Text> nickname;
    float reskinTimer = kCheckInterval;

    void Update() override;

    const CustomComponents::Character* Record() const override { return character.get(); }

    // Sends the model towards `position`: along the navmesh when the scene has one, else straight there.
    void MoveTo(engine::Vector3 position);
    // Puts the model at `position` at once.
    void WarpTo(engine::Vector3 position);
    // Destroys the avatar with its chat bubble.
    void Remove();
};
