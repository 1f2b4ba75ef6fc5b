#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/time/Routine.h"
#include "world/combat/GeneralBehavior.h"

namespace engine {
class GameObject;
}  // namespace engine

// A sword fighter placed directly in a scene: it keeps its own flags instead of an Options, runs
// its corpse time and its return home from the physics step, and is reached only by a caller that
// holds the component itself.
class AILocal : public GeneralBehavior {
public:
    engine::Ref<engine::GameObject> aTarget;
    bool lockAttack = false;  // swinging
    bool lockDamage = false;  // recoiling
    bool lockBlock = false;
    bool lockDeath = false;
    float decayTime = 0;  // the corpse's time, configured
    float statHp = 0;
    float statCurrentEnergy = 100;
    float statMaxEnergy = 100;
    float attackCooldown = 0;
    float timeEvade = 0;
    float timeEvadeCurrent = 0;
    engine::Ref<engine::GameObject> atargetObj;
    engine::Ref<engine::GameObject> spawnPoint;  // the home object
    bool npcReturn = false;  // a return home is under way
    float returnDistance = 0;
    bool stunned = false;
    engine::Ref<engine::GameObject> hips;
    engine::Ref<engine::GameObject> lastWhoHitMe;

    void FixedUpdate() override;

    void Attack() override;
    void Death(Options* options) override;
    void TakeDamage(float dmg, engine::GameObject* player) override;
    engine::Routine SwapTag(float seconds);
};
