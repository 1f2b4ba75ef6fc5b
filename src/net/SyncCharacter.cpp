/*
 * Runs another player's avatar frame by frame: the reported status picks the animator flags, the
 * navmesh agent's remaining distance sets the walking speed, and one timer paces both the look
 * refresh and the life countdown. MoveTo and WarpTo steer the model between frames. Remove ends
 * the avatar, and Update calls it once the life points fall below zero.
 */
#include "net/SyncCharacter.h"

#include <cmath>

#include "engine/core/Destroy.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavMeshWorld.h"
#include "engine/time/Time.h"
#include "net/AvatarTexts.h"
#include "net/ChatBubbles.h"
#include "world/appearance/FleshDrop.h"

namespace {

bool HasNavMesh(const engine::Component& component) {
    const engine::Scene* scene = component.scene();
    const engine::NavMeshWorld* world = scene ? scene->GetSystem<engine::NavMeshWorld>() : nullptr;
    return world && world->built();
}

}  // namespace

void SyncCharacter::Update() {
    engine::Animator* a = animator.get();
    if (a) {
        // The three flags are set together so that a known status leaves just one on; a status
        // that matches none leaves them as they were.
        if (status == AvatarTexts::kBaseMove) {
            a->SetBool(AvatarTexts::kBaseMove, true);
            a->SetBool(AvatarTexts::kTakeResource, false);
            a->SetBool(AvatarTexts::kTakeLoot, false);
        } else if (status == AvatarTexts::kTakeLoot) {
            a->SetBool(AvatarTexts::kBaseMove, false);
            a->SetBool(AvatarTexts::kTakeLoot, true);
            a->SetBool(AvatarTexts::kTakeResource, false);
        } else if (status == AvatarTexts::kTakeResource) {
            a->SetBool(AvatarTexts::kBaseMove, false);
            a->SetBool(AvatarTexts::kTakeResource, true);
            a->SetBool(AvatarTexts::kTakeLoot, false);
        }
    }
    if (engine::NavMeshAgent* agent = skinAgent.get()) {
        const float left = agent->remainingDistance();
        // With 1.5 left the speed becomes 1.7; with 0.03 left, which is under kArrived, it becomes
        // 0 and the path is dropped.
        if (left < kArrived || agent->isStopped) {
            if (a) a->SetFloat(AvatarTexts::kBaseSpeed, 0);
            agent->ResetPath();
        } else if (a) {
            a->SetFloat(AvatarTexts::kBaseSpeed, std::fabs(left) + kSpeedOffset);
        }
    }

    reskinTimer -= engine::Time::deltaTime();
    if (!(reskinTimer < 0)) return;
    reskinTimer = kCheckInterval;
    lifeTime -= kLifePerCheck;
    // Zero still counts as alive: from 20 points, ten checks lead to 0 and the eleventh removes
    // the avatar, after about 33 seconds.
    if (lifeTime >= 0) {
        if (FleshDrop* look = flesh.get()) look->SynkCharacterRefreshSet();
    } else {
        Remove();
    }
}

void SyncCharacter::MoveTo(engine::Vector3 position) {
    engine::NavMeshAgent* agent = skinAgent.get();
    // With no agent, no built navmesh or a refused destination, the move turns into a warp instead
    // of leaving the model behind.
    if (agent && HasNavMesh(*this) && agent->SetDestination(position)) return;
    WarpTo(position);
}

void SyncCharacter::WarpTo(engine::Vector3 position) {
    // The transform is set directly only when there is no agent or the agent refuses the warp.
    if (engine::NavMeshAgent* agent = skinAgent.get(); agent && agent->Warp(position)) return;
    if (engine::GameObject* model = skin.get()) model->transform()->SetPosition(position);
}

void SyncCharacter::Remove() {
    if (character)
        if (ChatBubbles* bubbles = ChatBubbles::instance.get()) bubbles->RemoveChatBubble(*character);
    engine::Destroy(gameObject());
}
