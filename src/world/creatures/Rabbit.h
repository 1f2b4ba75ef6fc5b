#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "world/creatures/CreatureBehaviour.h"

// A rabbit: wanders and grazes, flees from the player to random points, and rests once tired from
// running. Its once-a-second work is its UpdateData.
class Rabbit : public CreatureBehaviour {
public:
    float health = 0;
    float energy = 0;
    float defence = 0;
    float attackValue = 0;
    float slowling = 1;
    float radiusAgro = 0;  // the player closer than this makes it flee
    float radiusRace = 0;
    float statMoveTime = 5;
    float statMoveTimeCurrent = 0;
    float statRunTime = 10;
    float statRunTimeCurrent = 0;
    float statRestTime = 3;  // tiredness beyond which it rests
    float statRestTimeCurrent = 0;  // tiredness: grows while running, counts down while resting
    float tirednessTime = 0;
    float distanceMoveMin = -15;
    float distanceMoveMax = 15;
    float radiusSwitch = 40;
    engine::Ref<engine::Transform> animalTrans;
    engine::Vector3 moveToPoint;
    engine::Vector3 moveTo;
    bool checkDistanseToPlayer = false;
    bool isRest = false;

    // The set-up runs on the first update, once the spawn point has given the unit record.
    void Start() override;
    void Update() override;

    void Walk() override;
    void Death() override;
    void Run() override;
    void TakeDamage(float damage, engine::GameObject* who) override;
    void Initialize() override;
    void UpdateData() override;

private:
    void Stop(bool grazing);
};
