#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/math/Vector3.h"
#include "engine/render/Light.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/RectTransform.h"
#include "state/Character.h"
#include "world/appearance/FleshDrop.h"
#include "world/combat/GeneralBehavior.h"

// The local player's controller: the invisible proxy `ghost` holds the authoritative position, `skin`
// is the visible model. Each frame the stick sets the goal `moveTo`, the ghost moves 15 % of the way
// to it and, after the frame, the model 20 % of the way to the ghost.
class LocalPlayerMovement : public GeneralBehavior {
public:
    static inline engine::Ref<LocalPlayerMovement> instance;

    engine::Ref<engine::Animator> animator;  // the model's animator; configured with the scene
    float horizontalMove = 0, verticalMove = 0;  // the stick's axes read this frame

    engine::Ref<engine::GameObject> ghost;  // configured with the scene
    // The ghost's local position as last copied; the state report sends it as the position.
    engine::Vector3 ghostSync;
    engine::Ref<engine::GameObject> skin;  // configured with the scene
    std::shared_ptr<CustomComponents::Character> character;  // set at world entry
    engine::Ref<::FleshDrop> flesh;  // the model's appearance; configured with the scene
    bool atarget = false;  // the combat stance
    bool preTarget = false;  // the target detector holds enemies
    // Movement input is ignored: a sword draw or sheathe, the block, the crossbow, a failed blow or
    // a hit reaction runs.
    bool lockMove = false;
    bool lockDeath = false;
    float statMoveSpeed = 40;  // base movement speed; configured with the scene
    engine::Ref<engine::GameObject> MySword;  // the sword in the hand
    engine::Ref<engine::GameObject> nojni;  // the sheathed sword
    // The last movement direction taken while not rolling: the free-mode facing, the roll's way.
    engine::Vector3 saveDirection;
    float moveMultiplier = 1;
    engine::Vector3 direction;  // this frame's movement direction
    // The current target: a creature's object that carries its Options.
    engine::Ref<engine::GameObject> atargetObj;
    // The ghost's goal (local position); the zero vector means that no goal is set.
    engine::Vector3 moveTo;
    float smoothingSpeed = 0;  // the last walking blend; decays while the stick is centred
    // The activity the state report sends: "base_move", "takeloot" or "takeresource".
    std::optional<std::string> status;
    float dataSendRate = 0.3f;  // seconds until the next state report
    engine::Vector3 eulers;  // the model's local Euler angles, read each frame
    bool swordOn = false, swordOff = false;  // guard the draw and sheathe sounds
    engine::Ref<engine::RectTransform> minimapPlayer;  // the player's marker on the minimap
    engine::Ref<engine::RectTransform> minimap;  // the minimap's map image
    float minimapScaleX = 1, minimapScaleY = 1;  // scale of the marker's position
    engine::Ref<engine::GameObject> petButterfly;  // the pet companion, shown at world entry
    engine::Ref<engine::Light> petButterflyLight;  // switched by the day and night; configured
    // P gives health and energy: only with the client's developer option, as the report would carry
    // the gain to the server.
    bool developerKeys = false;

    // ---- Combat: the actions, their timelines and the hit taken (LocalPlayerCombat.cpp). The target,
    // the direction, the goal and lockMove above are shared with the movement code.
    bool lockAttack = false;  // a melee attack timeline runs
    bool lockDamage = false;  // the hit reaction runs
    bool lockRoll = false;  // the evade roll runs
    float attackCooldown = 0;  // melee cool-down, counted down each frame while above 0
    float timeEvade = 1;  // the duration unit of the roll, the attacks and the knock-back; configured
    float timeEvadeCurrent = 0;  // the running clock of the roll, attack timeline or knock-back
    engine::Vector3 saveDirectionAttack;  // the target's position when the running attack began
    std::vector<engine::Ref<engine::GameObject>> orientation;  // lunge goals: 0 fast, 2 slow, 1 on a hit
    engine::Vector3 saveOrientation;  // the lunge goal of the running attack
    engine::Ref<engine::TrailRenderer> swordTrail;  // configured
    engine::Ref<engine::GameObject> attackCollider;  // the sword's trigger with its WeaponTrigger; configured
    bool AttackPermanentEnd = false;  // while false an attack lunges
    bool defenderStance = false;  // the block stance is up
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
    void ClearBattleCombat();  // the player left the combat stance: the battle is over
    // ---- End of combat.

    void Awake() override;
    // While a character is in the world and alive: the developer keys, TickUpdate, TickUpdate2, the
    // state report every 0.2 s (the first 0.3 s after entry) and the attack cool-down.
    void Update() override;
    // Unless dead: the model follows the ghost, a dead target is dropped, the sword draw or sheathe
    // runs on the animator's recorder clock, then the block clock.
    void LateUpdate() override;

    // Input and the goal: the stick's direction, free movement or the combat stance.
    void TickUpdate();
    // Facing, the roll, the combat timelines and the ghost's step toward its goal.
    void TickUpdate2();

    // Reports the character to the server ("setUserData", only when connected and not a guest) and
    // rewrites the whole local save, then saves the preferences.
    void SendUserData();
    // Once a game second: the body texture named by the character's `skin` (when the game knows it)
    // re-applied to the model.
    void RefreshSkins();

private:
    // The model's parameters; without an animator nothing is set and every bool reads false.
    void SetBool(std::string_view name, bool value) const;
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value) const;
    void RestartStanceClock() const;

    void DeveloperKeys();
    void MoveMinimap();
    void FreeMovement(float dt);
    void CombatStance(float dt);
    // "base_speed" and the blend from the stick; true while the stick is off centre.
    bool WalkBlend();
    void StepGoal(engine::Vector3 way, float divisor, float dt);
    void StanceChange();
};
