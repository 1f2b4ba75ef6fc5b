#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "state/Target.h"
#include "world/creatures/CreatureBehaviour.h"

class SpawnPoint;

// A wolf: wanders around home, hunts deer and rabbits when hungry, bites the player within its aggro
// radius, eats what it killed and howls. Its once-a-second work is its UpdateData.
class Wolf : public CreatureBehaviour {
public:
    float health = 0;
    float energy = 0;
    float hunger = 0;  // satiety; hunting starts below 200
    float decayTime = 0;
    float slowling = 1;
    float radiusAgro = 0;
    float radiusRace = 0;
    float statMoveTime = 7;
    float statMoveTimeCurrent = 0;
    float distanceMoveMin = -15;
    float distanceMoveMax = 15;
    float statEatingTime = 20;
    float statEatingTimeCurrent = 0;
    float statAttackTime = 3;
    float statAttackTimeCurrent = 3;
    float delayAnimationAttack = 0.6f;  // bite wind-up, seconds
    float delayAnimationIdle = 0.7f;  // pause after a bite, seconds
    float radiusSwitch = 30;
    float radiusBite = 2.6f;
    float attackCooldown = 0;  // ticks until the next bite
    float attackCooldownValue = 3;
    float statHowlingTime = 4;
    float statHowlingTimeCurrent = 0;
    std::vector<std::shared_ptr<Target>> targets;  // prey found, oldest first
    engine::Ref<engine::Transform> animalTrans;
    engine::Vector3 moveToPoint;
    engine::Vector3 moveTo;
    engine::Ref<engine::GameObject> currentTarget;
    std::shared_ptr<Target> currentTargetItem;
    bool targetDeath = false;
    engine::Ref<SpawnPoint> parentSpawnPoint;
    engine::Vector3 parentSpawnPointPos;
    float distanceToSpawnPoint = 20;
    bool isReturn = false;

    // The set-up runs on the first update, once the spawn point has given the unit record.
    void Start() override;
    void Update() override;

    void Attack() override;
    void Walk() override;
    void Death() override;
    void Run() override;
    void TakeDamage(float damage, engine::GameObject* who) override;
    void Initialize() override;
    void UpdateData() override;

    void Howl();
    void CheckHunger();

private:
    // Forgets prey entries whose creature no longer exists, and the current target if it went.
    void DropVanishedPrey();
    void Eat();
};
