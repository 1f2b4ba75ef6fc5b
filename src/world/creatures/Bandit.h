#pragma once

#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/time/Routine.h"
#include "state/Enumerations.h"
#include "world/creatures/CreatureBehaviour.h"

namespace engine {
class Animator;
class GameObject;
class NavMeshAgent;
class ParticleSystem;
class Template;
class TrailRenderer;
}  // namespace engine
class FleshDrop;

// A humanoid sword fighter: builds aggro on the player, engages, circles and swings, blocks after
// blows, recoils, is stunned by a counter-attack and, dead, loses limbs to further blows.
// Its once-a-second work is its UpdateData; it also has a per-frame and an after-frame step.
class Bandit : public CreatureBehaviour {
public:
    using AIRole = CustomComponents::AIRole;

    engine::Ref<engine::GameObject> target;  // the player's model
    engine::Ref<engine::Animator> animator;
    float agroTimer = 0;
    float agroCurrentTime = 0;
    int blockCount = 0;
    float decayTime = 0;
    float health = 0;
    float energy = 0;
    AIRole role = AIRole::Afk;
    float statFollowTime = 0;
    float statFollowTimeCurrent = 0;
    int takeDamagePerSecond = 0;
    float attackCooldown = 0;
    float blockCooldown = 0;
    float refreshStatus = 1;
    engine::Vector3 saveDirectionAttack;
    float timeEvade = 0;
    float timeEvadeCurrent = 0;
    engine::Ref<engine::GameObject> atargetObj;  // the opponent, set by the first swing
    engine::Vector3 moveToPoint, moveToAnimation, saveOrientation;
    std::array<engine::Ref<engine::GameObject>, 2> orientation;  // lunge point, kick slide point
    float agroRadius = 0;
    engine::Ref<::FleshDrop> DropComponent;
    engine::Vector3 eulers;
    engine::Ref<engine::GameObject> attackCollider;
    std::vector<int> droppedParts;
    float timerStunned = 0;
    bool lockMove = false;
    engine::Ref<engine::ParticleSystem> effectBlock, effectKick, effectStun;
    engine::Ref<engine::TrailRenderer> swordTrail;
    engine::Ref<engine::GameObject> hips;
    bool returnToDistance = false;
    bool lockKick = false;
    engine::Ref<engine::GameObject> effectSword;
    engine::Ref<engine::GameObject> lastWhoHitMe;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void Initialize() override;
    void UpdateData() override;
    void Attack() override;
    void Death() override;
    void TakeDamage(float dmg, engine::GameObject* player) override;
    void TakeStun() override;

    void CheckDistanceOnline();
    void CheckBlock();
    void CheckRole();
    void DropFlesh(const engine::Template& limb, engine::GameObject* bone);
    engine::Routine SwapTag(float seconds);

private:
    bool Dead() const;
    engine::NavMeshAgent* Agent() const;
    void Head(engine::Vector3 point) const;
    void ResetPath() const;
    void Face(engine::Vector3 point) const;
    void MoveTowards(engine::Vector3 point, float fraction) const;
    void ReleaseBlock();
    void StopTrail() const;
    void Stun();
    void Strafe();
    void SeverLimb(int drawn);
    void SeverFromCorpse();
};
