#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/math/Vector3.h"
#include "state/Bolt.h"
#include "state/ConfigRefs.h"

namespace engine {
class Transform;
}  // namespace engine

class Options;

// The combat singleton: the player's target (the nearest creature in the targeting sphere, or the one
// chosen by hand), the damage line that turns a landed blow into damage on a creature, blood effects,
// the counter-attack stun and the way humanoid enemies hurt the player.
class BattleManager : public engine::Component {
public:
    static inline engine::Ref<BattleManager> instance;

    bool combat = false;  // active combat: set by a crossbow shot, cleared by free movement and death
    bool preCombat = false;  // an enemy entered the targeting sphere outside active combat
    std::vector<engine::Ref<engine::GameObject>> damageLine;
    // Blood effects by number: 0 critical fast blow, 1-2 fast blow, 3-4 slow blow, 5 critical slow
    // blow, 1 also the player hit, 7 a severed limb. Configured.
    std::vector<engine::Template> bloodEffects;
    std::vector<engine::Ref<engine::GameObject>> aiList;  // creatures in the targeting sphere, by entry
    engine::Ref<engine::GameObject> fighter, support;
    bool controlSwapAi = false;  // manual targeting: the nearest-target rule is off
    int controlSwapNum = 0;  // index in aiList of the manually chosen target
    Bolt selectedArrow;

    void Awake() override;
    // Advances the chosen bolts' overlay, drops a dead target and, unless chosen by hand, takes the
    // nearest creature as the target.
    void Update() override;

    // A blow of the player (or a bolt) landed on `Addition`, a creature's object with its Options.
    void AddObjectToDamageLine(engine::GameObject* Addition);
    // The next creature of aiList becomes the target, chosen by hand.
    void SwapTarget();
    // Blood effect `num` at `pos`, half a unit up, turned at random.
    void SpamBlood(int num, engine::Vector3 pos);
    // Blood effect `num` as a child of `_parent`, in its pose.
    void SpamBlood(int num, engine::Transform* _parent);
    // The counter-attack stuns `target`'s creature (species without a stun ignore it).
    void CounterAttack(engine::GameObject* target);
    // A humanoid enemy's weapon touched the player: the player takes the unit's attack from `_unit`.
    void AiInflictDamageOnPlayer(engine::GameObject* player, const UnitDataRef& _data, engine::GameObject* _unit);

private:
    engine::GameObject* Target() const;
    void SetTarget(engine::GameObject* target) const;
};
