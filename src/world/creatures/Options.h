#pragma once

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Renderer.h"
#include "state/ConfigRefs.h"
#include "state/Enumerations.h"
#include "state/Item.h"
#include "world/combat/IEnemyBehaviour.h"

// The state of one creature, read and written directly by its species, its spawn point, the targeting
// and the game state. When first updated it registers its species with the game state.
class Options : public engine::Component {
public:
    engine::Ref<engine::GameObject> ghost;
    engine::Ref<engine::GameObject> skin;  // stands for the creature's position; its own object
    std::shared_ptr<ItemList> loot = std::make_shared<ItemList>();  // rolled by the spawn point
    float radiusAgro = 0;
    float radiusRace = 0;
    float decay = 0;  // seconds the corpse stays; 0.5 less each game second after death
    engine::Ref<engine::GameObject> spawnPoint;
    engine::Ref<engine::GameObject> attackCollider;  // a humanoid's weapon trigger
    engine::Ref<engine::GameObject> selectSprite;
    engine::Ref<engine::Renderer> model;
    engine::Ref<IEnemyBehaviour> ai;
    UnitFamily family = UnitFamily::Wolf;
    UnitDataRef config;
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::Animator> animator;
    float speed_multiplier = 1;
    float stun_resistance = 1;
    float attack_speed_multiplier = 1;
    bool isActive = false;  // within its activity range of the player
    bool isWalk = false;
    bool isSlow = false;
    bool isAttack = false;
    bool isDamaged = false;
    bool isStun = false;
    bool isSleep = false;
    bool isDrunk = false;
    bool isRun = false;
    bool isHunt = false;
    bool isDead = false;
    bool isReturn = false;  // a return to the spawn point is under way
    bool isBlock = false;
    bool isIdle = false;
    bool attackPermanentEnd = false;

    // Registration: finds the species component, joins its list by the unit's name and takes the
    // corpse time from the unit.
    void Start() override;
    // One game second of the corpse sinking (0.01 lower); the corpse goes once its time is used up.
    void Decay();
    // Hands the rolled loot to a new container at the creature, with its pickup button; nothing
    // when no loot was rolled. The container holds this very list.
    void DropLoot();
};
