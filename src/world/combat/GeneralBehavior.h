#pragma once

#include "engine/core/Component.h"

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
};
