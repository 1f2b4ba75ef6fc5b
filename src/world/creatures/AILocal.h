#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "state/ConfigRefs.h"
#include "state/Item.h"
#include "world/combat/GeneralBehavior.h"
#include "world/creatures/FighterCore.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

// A sword fighter placed directly in a scene: it keeps its own flags instead of an Options, engages
// from the physics step, can be sent back to a home object, counts its corpse time there, and leaves
// its loot under itself. It is reached only by a caller that holds the component itself.
class AILocal : public GeneralBehavior, public FighterCore {
public:
    engine::Ref<engine::GameObject> aTarget;  // the player's model
    engine::Ref<engine::Animator> aiAnimator;
    bool lockAttack = false;  // swinging
    bool lockDamage = false;  // recoiling
    bool lockBlock = false;
    bool lockDeath = false;
    float statHp = 0;
    float statCurrentEnergy = 100;
    float statMaxEnergy = 100;
    engine::Ref<engine::GameObject> spawnPoint;  // the home object
    bool npcReturn = false;  // a return home is under way
    float returnDistance = 0;  // to home, measured while returning
    std::shared_ptr<ItemList> DropList = std::make_shared<ItemList>();  // the loot
    UnitDataRef data;
    bool attackPermanentEnd = false;
    bool stunned = false;

    AILocal();

    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

    void Attack() override;
    void Death(Options* options) override;
    void TakeDamage(float dmg, engine::GameObject* player) override;
    // Leaves a loot container holding `DropList` under the fighter; none without loot.
    void SpawnLoot();

protected:
    engine::Component& Self() override { return *this; }
    std::optional<FighterState> State() override;
    const UnitData* Unit() const override { return data.get(); }
    engine::NavMeshAgent* Agent() const override;
    float MaxEnergy() const override { return statMaxEnergy; }
    float StunRate() const override { return 1; }
    float AttackSpeed() const override { return 1; }
    float AggroStep() const override;
    bool HeldOff() override { return npcReturn; }
    bool EndsAfterHitWindow() override { return lockDeath || npcReturn; }
    void MarkFallen(FighterState& state) override;
    void LeaveRemains() override { SpawnLoot(); }
    void OnTagged() override;
};
