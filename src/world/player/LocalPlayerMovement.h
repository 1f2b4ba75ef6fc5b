#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/math/Vector3.h"
#include "engine/render/Light.h"
#include "engine/render/TrailRenderer.h"
#include "state/Character.h"
#include "world/appearance/FleshDrop.h"
#include "world/combat/GeneralBehavior.h"

// The local player's controller: the invisible proxy `ghost` holds the authoritative position, `skin`
// is the visible model.
class LocalPlayerMovement : public GeneralBehavior {
public:
    static inline engine::Ref<LocalPlayerMovement> instance;

    engine::Ref<engine::Animator> animator;  // the model's animator; configured with the scene

    engine::Ref<engine::GameObject> ghost;  // configured with the scene
    // The ghost's local position as last copied; the state report sends it as the position.
    engine::Vector3 ghostSync;
    engine::Ref<engine::GameObject> skin;  // configured with the scene
    std::shared_ptr<CustomComponents::Character> character;  // set at world entry
    engine::Ref<::FleshDrop> flesh;  // the model's appearance; configured with the scene
    engine::Ref<engine::Light> petButterflyLight;  // switched by the day and night; configured
    bool lockDeath = false;
    float moveMultiplier = 1;
    // The activity the state report sends: "base_move", "takeloot" or "takeresource".
    std::optional<std::string> status;
    float dataSendRate = 0.3f;  // seconds until the next state report
    engine::Ref<engine::GameObject> petButterfly;  // the pet companion, shown at world entry

    void Awake() override;
    // While a character is in the world and alive: the state report every 0.2 s (the first 0.3 s
    // after entry).
    void Update() override;
    void LateUpdate() override;

    // Reports the character to the server ("setUserData", only when connected and not a guest) and
    // rewrites the whole local save, then saves the preferences.
    void SendUserData();
    // Once a game second: the body texture named by the character's `skin` (when the game knows it)
    // re-applied to the model.
    void RefreshSkins();

    // --- Combat: the actions, their timelines and the hit taken (LocalPlayerCombat.cpp). The locks,
    // clocks and the target are shared with the movement code.
    bool atarget = false;  // combat stance
    bool preTarget = false;  // the target detector holds enemies
    engine::Ref<engine::GameObject> atargetObj;  // the current target: a creature's object with its Options
    engine::Vector3 direction;  // this frame's movement direction
    engine::Vector3 saveDirection;  // the last movement direction; the roll's direction
    engine::Vector3 moveTo;  // the ghost's goal (local position); zero: none
    bool lockAttack = false, lockDamage = false, lockRoll = false, lockMove = false;
    float attackCooldown = 0;  // melee cool-down, counted down each frame while above 0
    float timeEvade = 1;  // the duration unit of the roll, the attacks and the knock-back; configured
    float timeEvadeCurrent = 0;  // the running clock of the roll, attack timeline or knock-back
    engine::Vector3 saveDirectionAttack;  // the target's position when the running attack began
    std::vector<engine::Ref<engine::GameObject>> orientation;  // lunge goals: 0 fast, 2 slow, 1 on a hit
    engine::Vector3 saveOrientation;  // the lunge goal of the running attack
    engine::Ref<engine::TrailRenderer> swordTrail;  // configured
    engine::Ref<engine::GameObject> MySword;  // the sword in the hand; configured
    engine::Ref<engine::GameObject> attackCollider;  // the sword's trigger with its WeaponTrigger; configured
    bool AttackPermanentEnd = false;  // while false an attack lunges
    bool defenderStance = false;
    float defenderStanceTimer = 0;  // block and counter stance clock
    float blockFailTimer = 0;  // failed-blow clock
    bool shootStance = false;
    float shootStanceTimer = 0, shootColdown = 0;
    bool shoot = false;  // the bolt of the current shot has been released
    engine::Ref<engine::GameObject> bow;  // the crossbow's muzzle; configured
    engine::Template arrow;  // the bolt; configured
    float force = 1;  // knock-back strength of the last attacker
    engine::Ref<engine::GameObject> sparkBlock;  // shown while a block is hit; configured
    bool fastAttack = false, slowAttack = false, bowAttack = false;
    bool audioLine = false, audioKick = false, audioBlock = false, audioRoll = false;
    bool swordOn = false, swordOff = false;
    engine::Ref<engine::GameObject> lastWhoHitMe;

    void Attack() override;
    void AttackSlow() override;
    void AttackDistance();
    void Parry() override {}
    void Block() override;
    void BlockFail() override;
    void Evade() override;
    void FleshDrop() override {}
    void TakeDamage(float dmg, engine::GameObject* who) override;
    void Death(Options* options = nullptr) override;

    // The combat clocks, each run by the frame routines at its place in the frame.
    void BlockFailClock();  // while lockMove and blockFailTimer > 0
    void ShootStanceClock();  // the crossbow stance, then the shot cool-down
    void RollClock();  // while lockRoll, after the roll's movement
    void AttackTimeline();  // while blockFailTimer <= 0 and lockAttack
    void DamageReaction();  // while lockDamage
    void BlockStanceClock();  // after the frame, while defenderStanceTimer > 0
    // Until the movement routines call the clocks above in their places: the frame's combat steps in
    // their order, and the after-frame step.
    void CombatFrame();
    void CombatAfterFrame();
};
