#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "world/creatures/CreatureBehaviour.h"

namespace engine {
class Animator;
class GameObject;
class NavMeshAgent;
}  // namespace engine

// A bear: wanders and grazes, and turns on the player once hurt, chasing and swiping within reach.
// Its once-a-second work is its UpdateData; it has no per-frame behaviour.
class Bear : public CreatureBehaviour {
public:
    float health = 0;
    float energy = 0;
    float attackValue = 0;
    float moveSpeed = 0;
    float attackSpeed = 0;
    float radiusAgro = 0;
    float statMoveTime = 15;
    float statMoveTimeCurrent = 0;
    float distanceMoveMin = -15;
    float distanceMoveMax = 15;
    float statEatingTime = 20;
    float statEatingTimeCurrent = 0;
    float statAttackTime = 3;
    float statAttackTimeCurrent = 0;  // a swipe comes when it equals statAttackTime
    float radiusSwitch = 40;
    float radiusBite = 2;
    engine::Ref<engine::NavMeshAgent> navMeshA;
    engine::Ref<engine::Animator> animator;
    engine::Vector3 moveToPoint;
    engine::Vector3 moveTo;
    engine::Ref<engine::GameObject> currentTarget;  // the player's model once hit
    bool isDamaged = false;
    bool targetDeath = false;

    void Start() override;
    void Initialize() override;
    void UpdateData() override;
    void Attack() override;
    void Run() override;
    void Walk() override;
    void Death() override;
    void TakeDamage(float damage, engine::GameObject* who) override;

private:
    void SetAnim(std::string_view name, bool value) const;
    void SetSpeed(float speed) const;
};
