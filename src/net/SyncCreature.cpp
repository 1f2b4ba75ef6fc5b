/*
 * Keeps the ghost exact and the model smooth: Update first puts the ghost on the recorded pose and
 * then draws the model towards the ghost, while FixedUpdate handles the attack flag alone.
 */
#include "net/SyncCreature.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "net/AvatarTexts.h"

void SyncCreature::Update() {
    engine::GameObject* point = ghost.get();
    if (!character || !point) return;
    engine::Transform* goal = point->transform();
    goal->SetPositionAndRotation(character->currentPosition, character->GetRotation());
    engine::GameObject* model = skin.get();
    // A missing model ends the frame here, after the ghost has already moved.
    if (!model) return;
    engine::Transform* body = model->transform();
    // Half of the remaining gap is covered each time: 8 units become 4, then 2, then 1.
    body->SetPositionAndRotation(engine::Vector3::Lerp(body->position(), goal->position(), kFollowFactor),
                                 engine::Quaternion::Slerp(body->rotation(), goal->rotation(), kFollowFactor));
}

void SyncCreature::FixedUpdate() {
    if (!character || character->status != AvatarTexts::kStatusAttackRightFast3) return;
    if (engine::Animator* a = animator.get()) a->SetBool(AvatarTexts::kAttack, true);
}

void SyncCreature::RefreshSkins() {}
