#pragma once

#include "engine/core/Ref.h"
#include "world/creatures/CreatureBehaviour.h"
#include "world/creatures/FighterCore.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

// A humanoid sword fighter placed by a spawn point: its state lives in its Options, it takes its
// numbers from its unit record, engages once a game second (its UpdateData) and, dead, leaves the
// rolled loot and counts as the player's kill.
class Bandit : public CreatureBehaviour, public FighterCore {
public:
    engine::Ref<engine::GameObject> target;  // the player's model
    engine::Ref<engine::Animator> animator;
    float health = 0;
    float energy = 0;
    engine::Ref<engine::GameObject> effectSword;

    Bandit();

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void Initialize() override;
    void UpdateData() override;
    void Attack() override;
    void Death() override;
    void TakeDamage(float dmg, engine::GameObject* player) override;
    void TakeStun() override;

protected:
    engine::Component& Self() override { return *this; }
    std::optional<FighterState> State() override;
    const UnitData* Unit() const override;
    engine::NavMeshAgent* Agent() const override;
    float MaxEnergy() const override;
    float StunRate() const override;
    float AttackSpeed() const override;
    float AggroStep() const override { return 1; }
    void MarkFallen(FighterState& state) override;
    void LeaveRemains() override;
    void OnTagged() override;
};
