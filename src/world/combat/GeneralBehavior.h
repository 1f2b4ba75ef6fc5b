#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}  // namespace engine

class Options;

// The base of every combatant in the world: the player, each creature species, the humanoid enemies.
// The combat actions do nothing unless a combatant gives them a body.
// `FleshDrop` here names an action, so derived classes spell the appearance component `::FleshDrop`.
class GeneralBehavior : public engine::Component {
public:
    virtual void Attack() {}
    virtual void AttackSlow() {}
    virtual void Parry() {}
    virtual void Block() {}
    virtual void BlockFail() {}
    virtual void Evade() {}
    virtual void FleshDrop() {}
    // Records a death: the player's own without options, otherwise the kill of that creature, and
    // sends the kill counter's analytics event at the counts worth reporting.
    virtual void Death(Options* options);
    // Records the damage dealt and one attack, in the all-time and session counters.
    virtual void TakeDamage(float incDamage, engine::GameObject* target);
};
