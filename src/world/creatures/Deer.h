#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "world/creatures/CreatureBehaviour.h"

// A deer: wanders and grazes, flees from the player to random points. Its once-a-second work is its
// UpdateData.
class Deer : public CreatureBehaviour {
public:
    float health = 0;
    float energy = 0;
    float defence = 0;
    float attackValue = 0;
    float slowling = 1;
    float radiusAgro = 0;  // the player closer than this makes it flee
    float radiusRace = 0;
    float statMoveTime = 0.5f;
    float statMoveTimeCurrent = 0;
    float distanceMoveMin = -25;
    float distanceMoveMax = 25;
    float radiusSwitch = 40;
    engine::Ref<engine::Transform> animalTrans;
    engine::Vector3 moveToPoint;
    engine::Vector3 moveTo;
    bool checkDistanseToPlayer = false;

    // The set-up runs on the first update, once the spawn point has given the unit record.
    void Start() override;
    void Update() override;

    void Walk() override;
    void Death() override;
    void Run() override;
    void TakeDamage(float damage, engine::GameObject* who) override;
    void Initialize() override;
    void UpdateData() override;
};
