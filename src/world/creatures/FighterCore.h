#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/time/Routine.h"
#include "state/Enumerations.h"

namespace engine {
class Animator;
class Component;
class GameObject;
class NavMeshAgent;
class ParticleSystem;
class Template;
class Transform;
class TrailRenderer;
}  // namespace engine
class FleshDrop;
struct UnitData;

// What the fighter's steps read and write that each kind of fighter keeps in a place of its own:
// the spawned fighter in its creature state, the scene-placed one in fields of its own.
struct FighterState {
    bool& attack;   // swinging
    bool& damaged;  // recoiling
    bool& block;
    bool& dead;
    bool& stun;
    bool& attackPermanentEnd;  // the swing has landed: its hit window keeps the sword off
    float& health;
    float& energy;
    engine::Ref<engine::GameObject>& target;  // the player's model
    engine::Ref<engine::Animator>& animator;
};

// The numbers and choices by which the two kinds of fighter differ.
struct FighterRules {
    float swingEnergy;               // a swing needs more than this and costs it
    float swingCooldown[2];          // drawn when a swing ends
    float recoilDivisor;             // an unbroken recoil lasts timeEvade / this
    float brokenCooldown[2];         // drawn when a blow breaks a swing off
    float brokenRecoilDivisor;       // and the recoil then lasts timeEvade / this
    float tagDelay;                  // seconds from the fall to the dead tag
    bool aggroFromModel;             // the aggro range is measured to the player's model, else to its object
    bool leavingResetsAggro;         // the aggro counter drops to 0 once the player is out of range
    bool needsOnlineTag;             // engages only a player object tagged as the online player
    bool neutralTakesTarget;         // a neutral fighter takes the player's model as its target
    bool recoilEndsEngagement;       // an aggressive fighter that is recoiling neither swings nor circles
    bool closingSetsVertical;        // closing in shows the distance left on "Vertical"
    bool blowStopsAgent;             // a blow resets the agent's path and adds 0.2 to the cool-down
    bool rewindsBlockSpark;          // the block spark restarts from its beginning on every blocked blow
    bool stunnedOnlyBleeds;          // a blow on a stunned fighter only lowers health, recording nothing
    bool killsAtZero;                // no health left kills; else only health below 0 does
    bool recoilsFromHitter;          // recoils from the one who hit, else from the player's model
};

// The humanoid sword fighter's own logic, shared by the spawned fighter and the scene-placed one:
// aggro and engagement, circling and the swing with its hit window, the block decision, the group
// role, recoil and stun, and the fall with its severed limbs. Each kind of fighter supplies where its
// state lives, its rules and the few steps that are its own.
class FighterCore {
public:
    using AIRole = CustomComponents::AIRole;

    float agroTimer = 0;  // aggro needed before engaging
    float agroCurrentTime = 0;
    int blockCount = 0;
    float decayTime = 0;
    AIRole role = AIRole::Afk;
    float statFollowTime = 0;
    float statFollowTimeCurrent = 0;
    int takeDamagePerSecond = 0;  // blows taken since the last block
    float attackCooldown = 0;
    float blockCooldown = 0;
    float refreshStatus = 1;
    engine::Vector3 saveDirectionAttack;
    float timeEvade = 0;  // base duration of a swing and of a recoil
    float timeEvadeCurrent = 0;
    engine::Ref<engine::GameObject> atargetObj;  // the opponent, set by the first swing
    engine::Vector3 moveToPoint, moveToAnimation, saveOrientation;
    std::array<engine::Ref<engine::GameObject>, 2> orientation;  // lunge point, kick slide point
    float agroRadius = 0;
    engine::Ref<::FleshDrop> DropComponent;
    engine::Vector3 eulers;
    engine::Ref<engine::GameObject> attackCollider;
    std::vector<int> droppedParts;
    float timerStunned = 0;
    bool lockMove = false;
    engine::Ref<engine::ParticleSystem> effectBlock, effectKick, effectStun;
    engine::Ref<engine::TrailRenderer> swordTrail;
    engine::Ref<engine::GameObject> hips;
    bool returnToDistance = false;
    bool lockKick = false;
    engine::Ref<engine::GameObject> lastWhoHitMe;

    virtual ~FighterCore() = default;

    // The engagement step: aggro, the block's release, and closing in to swing or circling.
    void CheckDistanceOnline();
    // Once a second: whether the blows taken since the last block make the fighter block now.
    void CheckBlock();
    // Once a second: the group role by the count of engaged creatures and the energy left.
    void CheckRole();
    // The counter-attack's stun: no energy, the swing broken off, 5 on the stun clock.
    void TakeStun();
    void DropFlesh(const engine::Template& limb, engine::GameObject* bone);
    // Gives the fighter and its hips the dead tag `seconds` of game time after the fall.
    engine::Routine SwapTag(float seconds);

protected:
    explicit FighterCore(const FighterRules& rules) : rules_(rules) {}

    virtual engine::Component& Self() = 0;
    // None while the fighter lacks what its state lives in.
    virtual std::optional<FighterState> State() = 0;
    virtual const UnitData* Unit() const = 0;
    virtual engine::NavMeshAgent* Agent() const = 0;
    virtual float MaxEnergy() const = 0;
    virtual float StunRate() const = 0;
    virtual float AttackSpeed() const = 0;
    // The engagement's counters grow by this much a step.
    virtual float AggroStep() const = 0;
    // Set while the fighter must not engage at all (the counter is then cleared).
    virtual bool HeldOff() { return false; }
    // The frame step ends after the hit window.
    virtual bool EndsAfterHitWindow() { return false; }
    // The fall's own marks: the dead flags and what the fighter leaves.
    virtual void MarkFallen(FighterState& state) = 0;
    virtual void LeaveRemains() = 0;
    // What the dead tag switches off besides tagging.
    virtual void OnTagged() = 0;

    // The bodies of the swing, the frame step, the facing after the frame, a blow and the fall.
    void Swing();
    void FrameStep();
    void FaceOpponent();
    void Blow(float dmg, engine::GameObject* player);
    void Fall();

private:
    engine::Transform* Pose();
    void Head(engine::Vector3 point) const;
    void ResetPath() const;
    void Face(engine::Vector3 point);
    void MoveTowards(engine::Vector3 point, float fraction);
    void ReleaseBlock(FighterState& state);
    void StopTrail() const;
    void Stun(FighterState& state);
    void Strafe(FighterState& state);
    void SeverLimb(int drawn);
    void SeverFromCorpse();

    FighterRules rules_;
};
