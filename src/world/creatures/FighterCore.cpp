/*
 * Runs a sword fighter from first aggro to corpse, while the deriving class supplies its state,
 * unit, agent and rates. CheckDistanceOnline decides when to engage, close in, swing or circle;
 * FrameStep then counts down the swing, recoil, stun and cooldown that result. Blow, TakeStun and
 * Fall bring in outside events. Swing and recoil share one timer, timeEvadeCurrent, so starting
 * one must end the other. Fighters share BattleManager's aiList and its fighter and support slots,
 * which a fighter joins on engaging and leaves the list on falling.
 */
#include "world/creatures/FighterCore.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/time/Time.h"
#include "engine/time/WaitForSeconds.h"
#include "shell/ManagerSound.h"
#include "shell/SoundChannel.h"
#include "state/UnitData.h"
#include "world/AnimatorParameters.h"
#include "world/appearance/FleshDrop.h"
#include "world/combat/BattleManager.h"
#include "world/combat/ClipPick.h"
#include "world/combat/CombatRecords.h"
#include "world/combat/CombatTexts.h"
#include "world/creatures/CreatureAnimTexts.h"
#include "world/player/LocalPlayerCamera.h"
#include "world/player/LocalPlayerMovement.h"

namespace {

using A = CreatureAnimTexts;
using Anim = AnimatorParameters;
using AIRole = CustomComponents::AIRole;

constexpr float kSwingReach = 2.8f;
// A block is dropped once the target is this far away or farther.
constexpr float kBlockReach = 6;
constexpr float kBlockEnergy = 40;
constexpr float kLowEnergy = 40;
// Less than kBlockEnergy, which must be exceeded first, so a block leaves more than 5 energy.
constexpr float kBlockCost = 35;
constexpr int kLimbs = 9;
// Limits the search for a limb still attached, so it ends even when all are gone.
constexpr int kLimbRedraws = 20;
// Stands for the distance to a missing target: beyond kBlockReach, so a block is released, and
// beyond kSwingReach, so no swing starts.
constexpr float kNowhere = 1e9f;

LocalPlayerMovement* Player() { return LocalPlayerMovement::instance.get(); }

engine::GameObject* PlayerModel() {
    LocalPlayerMovement* player = Player();
    return player ? player->skin.get() : nullptr;
}

bool ShootStance() {
    LocalPlayerMovement* player = Player();
    return player && player->shootStance;
}

void Show(engine::Component* part, bool shown) {
    if (part && part->gameObject()) part->gameObject()->SetActive(shown);
}

// The pointer to member lets the caller name the sound list. Without a sound manager or a picked
// clip nothing plays.
void PlayEffect(const std::vector<engine::AudioClipHandle> ManagerSound::*list, int channel) {
    ManagerSound* sound = ManagerSound::instance.get();
    if (!sound) return;
    if (const engine::AudioClipHandle* clip = PickClip(sound->*list, 0)) sound->PlayEffect(*clip, channel);
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

float Range(const float (&bounds)[2]) { return engine::Random::Range(bounds[0], bounds[1]); }

}  // namespace

engine::Transform* FighterCore::Pose() { return Self().transform(); }

void FighterCore::Head(engine::Vector3 point) const {
    if (engine::NavMeshAgent* agent = Agent()) agent->SetDestination(point);
}

void FighterCore::ResetPath() const {
    if (engine::NavMeshAgent* agent = Agent()) agent->ResetPath();
}

// The point is brought to the fighter's own height so that the body turns without tilting. At zero
// distance there is no direction to look in, and the turn is skipped.
void FighterCore::Face(engine::Vector3 point) {
    engine::Transform* pose = Pose();
    engine::Vector3 level = point;
    level.y = pose->position().y;
    if (engine::Vector3::Distance(level, pose->position()) > 0) pose->LookAt(level);
}

// Covers a share of the remaining way, so repeated calls slow down: from 0 towards 10 with 0.1 the
// first reaches 1 and the second 1.9.
void FighterCore::MoveTowards(engine::Vector3 point, float fraction) {
    engine::Transform* pose = Pose();
    pose->SetPosition(engine::Vector3::Lerp(pose->position(), point, fraction));
}

void FighterCore::StopTrail() const {
    if (engine::TrailRenderer* trail = swordTrail.get()) {
        trail->Clear();
        trail->SetEnabled(false);
        trail->emitting = false;
    }
}

// Also called when no block is up, so it has to leave a neutral state behind: a count of 1 and a
// cooldown of 0 do not meet the release test again by themselves, and the zero cooldown allows a
// new block.
void FighterCore::ReleaseBlock(FighterState& s) {
    s.block = false;
    const Anim anim{s.animator.get()};
    anim.Bool(A::kAimMove, true);
    anim.Bool(A::kBlock, false);
    anim.Bool(A::kBaseMove, false);
    blockCount = 1;
    blockCooldown = 0;
    if (engine::ParticleSystem* spark = effectBlock.get()) {
        Show(spark, false);
        spark->Stop();
    }
    lockMove = false;
}

// One engagement pass, run by Bandit's UpdateData and by Blow. The order is range, holds, aggro
// time, block, then movement, and each step may end the pass. Agressive units build up aggro here,
// while other types than Agressive and Neutral never get past that step.
void FighterCore::CheckDistanceOnline() {
    std::optional<FighterState> state = State();
    const UnitData* unit = Unit();
    if (!state || !unit) return;
    FighterState& s = *state;
    LocalPlayerMovement* player = Player();
    engine::GameObject* model = PlayerModel();
    engine::GameObject* measured = rules_.aggroFromModel ? model : (player ? player->gameObject() : nullptr);
    const engine::Vector3 own = Pose()->position();
    // Exactly agroRadius already counts as outside.
    if (!measured || !(engine::Vector3::Distance(own, measured->transform()->position()) < agroRadius)) {
        if (rules_.leavingResetsAggro) agroCurrentTime = 0;
        return;
    }
    if (HeldOff()) {
        agroCurrentTime = 0;
        return;
    }
    if (lockMove) return;
    if (rules_.needsOnlineTag && !measured->CompareTag(CombatTexts::kTagPlayerOnline)) return;
    const float step = AggroStep();
    const UnitType type = unit->typeUnit;
    const Anim anim{s.animator.get()};
    if (type == UnitType::Agressive) {
        s.target = model;
        agroCurrentTime += step;
        statFollowTimeCurrent += step;
        if (agroCurrentTime < agroTimer) {
            // Fires in the last 0.02 before the timer runs out: with a timer of 3, when the count
            // stands between 2.98 and 3.
            if (agroCurrentTime >= agroTimer - 0.02f) anim.Trigger(A::kInAim);
            return;
        }
    } else if (type == UnitType::Neutral) {
        // A neutral unit does not build up aggro here. Blow fills agroCurrentTime, so it engages
        // after being hit and not for mere nearness.
        statFollowTimeCurrent += step;
        if (rules_.neutralTakesTarget) s.target = model;
        if (agroCurrentTime < agroTimer) return;
    } else {
        return;
    }

    engine::GameObject* self = Self().gameObject();
    // Leaving Afk happens on the first engagement, so the fighter is added to aiList here once and
    // not on every pass.
    if (role == AIRole::Afk) {
        role = AIRole::Fighter;
        if (BattleManager* battle = BattleManager::instance.get()) battle->aiList.emplace_back(self);
    }
    engine::GameObject* foe = s.target.get();
    const float toTarget = foe ? engine::Vector3::Distance(own, foe->transform()->position()) : kNowhere;
    // The block ends when the target is out of reach, its time is up or its blows are used up, but
    // not in the middle of a swing or recoil.
    if ((toTarget >= kBlockReach || blockCooldown < 0 || blockCount <= 0) && !s.attack && !s.damaged && !s.dead) {
        ReleaseBlock(s);
        if (attackCooldown < 0) returnToDistance = false;
    }
    // A fighter that is still blocking neither closes in nor circles.
    if (s.block) return;
    if (rules_.recoilEndsEngagement && type == UnitType::Agressive && s.damaged) return;

    engine::GameObject* opponent = atargetObj.get();
    // Closing in needs both clocks: the follow wait must be over and the attack cooldown below
    // zero. The agent heads for the target each pass, and a swing starts under 2.8 units.
    if (statFollowTime <= statFollowTimeCurrent && !s.attack && attackCooldown < 0) {
        anim.Bool(A::kAimMove, true);
        anim.Bool(A::kBaseMove, false);
        if (foe) {
            Head(foe->transform()->position());
            if (rules_.closingSetsVertical) anim.Float(A::kVertical, toTarget);
            if (toTarget < kSwingReach) {
                // Set before Swing, which reads it to save the direction of the attack.
                atargetObj = foe;
                Swing();
                returnToDistance = true;
                // Taking its own position as the point makes the distance test of the circling
                // branch pass once the swing is over, so the fighter then moves off.
                moveToPoint = Pose()->position();
            }
        }
    } else if (attackCooldown > 0 && !s.attack && !s.damaged && opponent &&
               engine::Vector3::Distance(own, moveToPoint) < 3.3f) {
        // Between attacks the fighter circles: it heads for a random point up to 10 units from the
        // opponent on each axis. Zeroing the follow clock makes it wait before it closes in again.
        const float a = engine::Random::Range(-10.0f, 10.0f);
        const float b = engine::Random::Range(-10.0f, 10.0f);
        moveToAnimation = engine::Vector3(a, 0, b);
        moveToPoint = opponent->transform()->position() + moveToAnimation;
        Head(moveToPoint);
        statFollowTimeCurrent = 0;
    }
    if (statFollowTime > statFollowTimeCurrent) {
        // The wait is redrawn on each pass that finds it unfinished. No draw exceeds 6, so the
        // wait is over at the latest when the clock reaches 6.
        statFollowTime = engine::Random::Range(2.5f, 6.0f);
        opponent = atargetObj.get();
        // Near its point, the fighter picks another, this time within 6 units of the opponent on
        // each axis.
        if (opponent && engine::Vector3::Distance(Pose()->position(), moveToPoint) < 1.6f) {
            const float a = engine::Random::Range(-6.0f, 6.0f);
            const float b = engine::Random::Range(-6.0f, 6.0f);
            moveToPoint = opponent->transform()->position() + engine::Vector3(a, 0, b);
            Head(moveToPoint);
        }
    }
}

void FighterCore::Swing() {
    std::optional<FighterState> state = State();
    // A corpse never swings.
    if (!state || state->dead || state->damaged || state->energy <= rules_.swingEnergy) return;
    FighterState& s = *state;
    // Opens the hit window again: FrameStep turns the weapon collider on only while this is false.
    s.attackPermanentEnd = false;
    s.attack = true;
    s.damaged = false;
    s.energy -= rules_.swingEnergy;
    // The swing's length, counted down by FrameStep. A timeEvade of 1 gives a swing of 2.5
    // seconds.
    timeEvadeCurrent = timeEvade * 2.5f;
    if (engine::GameObject* opponent = atargetObj.get()) saveDirectionAttack = opponent->transform()->position();
    const Anim anim{s.animator.get()};
    anim.Bool(A::kAttack, true);
    if (engine::GameObject* marker = orientation[0].get()) saveOrientation = marker->transform()->position();
    anim.Float(A::kBaseSpeed, 0);
    anim.Bool(A::kAimMove, false);
    // Its recorder then measures the seconds since the swing started, for the hit window.
    if (engine::Animator* a = s.animator.get()) a->StartRecording(100);
}

// Advances the fighter by one frame. The periodic tick comes first and runs even while stunned; a
// stun then ends the frame, so swing, recoil and attack cooldown stand still until it is over.
void FighterCore::FrameStep() {
    std::optional<FighterState> state = State();
    if (!state) return;
    FighterState& s = *state;
    const float dt = engine::Time::deltaTime();
    // Read before this frame's turns; Strafe measures the walking direction against it.
    eulers = Pose()->localEulerAngles();
    if (refreshStatus > 0) {
        refreshStatus -= dt;
    } else {
        // This tick comes about once a second. The cap also cuts energy that blows have raised
        // above the maximum: with a maximum of 100, both 99 and 105 become 100.
        s.energy = std::min(s.energy + 2, MaxEnergy());
        refreshStatus = 1;
        // The block cooldown is counted in these ticks, not in frame time.
        blockCooldown -= 1;
        CheckBlock();
        CheckRole();
    }
    if (s.stun) {
        Stun(s);
        return;
    }
    if (lockMove) return;

    const Anim anim{s.animator.get()};
    engine::Animator* a = s.animator.get();
    if (a && anim.GetBool(A::kAttack)) {
        // The weapon can hit only in a short window, from 0.8 to 0.9 seconds on the recorder.
        // Within it the fighter also lunges a tenth of the way to the front marker each frame;
        // after it the collider goes off and the recorder stops.
        if (a->recorderStopTime() > 0.9f) {
            a->StopRecording();
            if (engine::GameObject* sword = attackCollider.get()) sword->SetActive(false);
        } else if (a->recorderStopTime() > 0.8f && !s.attackPermanentEnd) {
            if (engine::GameObject* marker = orientation[0].get()) MoveTowards(marker->transform()->position(), 0.1f);
            if (engine::GameObject* sword = attackCollider.get()) sword->SetActive(true);
        }
    }
    if (EndsAfterHitWindow()) return;
    if (!s.dead && s.attack) {
        if (engine::GameObject* marker = orientation[0].get()) Face(marker->transform()->position());
        timeEvadeCurrent -= dt;
        engine::TrailRenderer* trail = swordTrail.get();
        // The trail is lit while between 1.1 and 0.9 seconds remain. In a swing of 2.5 seconds
        // that is from 1.4 to 1.6 seconds after its start.
        if (timeEvadeCurrent <= 0) {
            s.attack = false;
            attackCooldown = Range(rules_.swingCooldown);
            timeEvadeCurrent = 0;
            if (trail) {
                trail->SetEnabled(false);
                trail->Clear();
            }
            anim.Bool(A::kAttack, false);
            // A raised block keeps its own pose; the aim pose would override it.
            if (!s.block) anim.Bool(A::kAimMove, true);
        } else if (timeEvadeCurrent <= 0.9f) {
            if (trail) trail->SetEnabled(false);
        } else if (timeEvadeCurrent <= 1.1f) {
            if (trail) {
                trail->SetEnabled(true);
                trail->emitting = true;
            }
        }
    }
    if (s.damaged) {
        const engine::Vector3 own = Pose()->position();
        if (engine::GameObject* hitter = lastWhoHitMe.get()) {
            const engine::Vector3 d = (own - hitter->transform()->position()).normalized();
            // The aim point lies one unit away from the hitter, so the fighter is pushed back 0.05
            // units a frame, and 0.13 in the last tenth of a second.
            MoveTowards(own + d, timeEvadeCurrent > 0.1f ? 0.05f : 0.13f);
        }
        if (engine::TrailRenderer* trail = swordTrail.get()) {
            trail->Clear();
            trail->SetEnabled(false);
        }
        // A zero vector means that no attack direction has been saved yet.
        if (!(saveDirectionAttack == engine::Vector3())) Face(saveDirectionAttack);
        timeEvadeCurrent -= dt;
        if (timeEvadeCurrent <= 0) {
            s.damaged = false;
            lastWhoHitMe = nullptr;
            timeEvadeCurrent = 0;
            anim.Bool(A::kTakeDamage, false);
            if (!s.block) anim.Bool(A::kAimMove, true);
        }
    }
    const float rate = AttackSpeed();
    // The role sets how often a fighter attacks: at a rate of 1, a cooldown of 1 second takes 1
    // second for a Fighter, 3 for a Support and 7 for a SecondSupport. In other roles it does not
    // run down.
    switch (role) {
        case AIRole::Fighter: attackCooldown -= dt * rate; break;
        case AIRole::Support: attackCooldown -= dt / 3 * rate; break;
        case AIRole::SecondSupport: attackCooldown -= dt / 7 * rate; break;
        default: break;
    }
    if (!s.dead && !s.block) Strafe(s);
}

void FighterCore::Stun(FighterState& s) {
    if (!(timerStunned > 0)) return;
    timerStunned -= engine::Time::deltaTime() * StunRate();
    const float t = timerStunned;
    const Anim anim{s.animator.get()};
    engine::GameObject* slide = orientation[1].get();
    if (t < 0.3f) {
        timerStunned = 0;
        s.stun = false;
        Show(effectStun.get(), false);
        lockKick = false;
        anim.Bool(A::kStun, false);
        if (!s.dead) anim.Bool(A::kAimMove, true);
    } else if (t < 3.6f) {
        anim.Bool(A::kTakeDamage, false);
        anim.Bool(A::kStun, true);
        Show(effectKick.get(), false);
        // lockKick was set in the kick phase, so the stars start once, on the first frame of this
        // phase, and only if the kick was played.
        if (lockKick) {
            if (engine::ParticleSystem* stars = effectStun.get()) {
                Show(stars, true);
                stars->Play();
            }
            lockKick = false;
        }
    } else if (t < 3.75f) {
        // Starts the kick effect once, although this phase lasts several frames.
        if (!lockKick) {
            if (engine::ParticleSystem* kick = effectKick.get()) {
                Show(kick, true);
                kick->Play();
            }
            lockKick = true;
        }
        anim.Bool(A::kAttackFail, false);
        anim.Bool(A::kTakeDamage, true);
        if (slide) MoveTowards(slide->transform()->position(), 0.03f);
    } else if (t < 4.1f) {
        if (slide) MoveTowards(slide->transform()->position(), 0.01f);
    }
}

// Turns the agent's next steering point into the two walk blend values, relative to where the body
// faces. A point due east with a yaw of 0 gives 1 and 0, a step to the side; with a yaw of 90 it
// gives 0 and 1, straight ahead.
void FighterCore::Strafe(FighterState& s) {
    engine::NavMeshAgent* agent = Agent();
    if (!agent) return;
    engine::Vector3 v = agent->steeringTarget() - Pose()->position();
    v.y = std::fabs(v.y);
    v = v.normalized();
    const Anim anim{s.animator.get()};
    if (v.x == 0 && v.z == 0) {
        anim.Float(A::kHorizontal, 0);
        anim.Float(A::kVertical, 0);
        return;
    }
    const float angle = engine::Vector3::Angle(engine::Vector3(0, 0, 1), engine::Vector3(v.x, 0, v.z));
    // Angle returns 0 to 180 without a side, so a point to the west is mirrored: 90 becomes 270.
    const float heading = v.x > 0 ? angle : 360 - angle;
    float r = heading - eulers.y;
    if (r < 0) r += 360;
    r *= 3.14159265f / 180;
    anim.Float(A::kHorizontal, std::sin(r));
    anim.Float(A::kVertical, std::cos(r));
}

// Turns the fighter to the player's model, which is found through a LocalPlayerMovement on the
// opponent's parent; an opponent without one is not faced. Swings are left out because FrameStep
// steers them by the front marker.
void FighterCore::FaceOpponent() {
    std::optional<FighterState> s = State();
    if (!s || s->stun || s->dead || s->attack) return;
    engine::GameObject* opponent = atargetObj.get();
    if (!opponent) return;
    engine::Transform* parent = opponent->transform()->parent();
    LocalPlayerMovement* owner = parent ? parent->gameObject()->GetComponent<LocalPlayerMovement>() : nullptr;
    engine::GameObject* model = owner ? owner->skin.get() : nullptr;
    if (!model) return;
    const engine::Vector3 at = model->transform()->position();
    if (!(at == engine::Vector3())) Face(at);
}

void FighterCore::CheckBlock() {
    std::optional<FighterState> state = State();
    if (!state || state->dead || !atargetObj.get() || takeDamagePerSecond <= 0 || blockCooldown > 0 ||
        state->energy <= kBlockEnergy)
        return;
    FighterState& s = *state;
    const int r = engine::Random::Range(0, 100);
    // Each blow taken since the last block makes a new one likelier: after one blow the draw must
    // exceed 81, after five 45, and after ten 0.
    if (r <= 90 - 9 * takeDamagePerSecond) return;
    s.energy -= kBlockCost;
    const Anim anim{s.animator.get()};
    anim.Bool(A::kBlock, true);
    anim.Bool(A::kAimMove, false);
    // Without its path the agent stops, so the fighter blocks on the spot.
    ResetPath();
    s.block = true;
    lockMove = false;
    BattleManager* battle = BattleManager::instance.get();
    // A blocking fighter gives up the leading slot so that another can take it, and its new role
    // slows its own attack cooldown to a seventh.
    if (battle && battle->fighter.get() == Self().gameObject()) battle->fighter = nullptr;
    role = AIRole::SecondSupport;
    // Two limits end the block: 7 to 9 ticks, scaled by attack speed, or the blows counted by
    // blockCount.
    blockCooldown = engine::Random::Range(7.0f, 9.0f) * AttackSpeed();
    blockCount = engine::Random::Range(1, 3);
    takeDamagePerSecond = 0;
}

// Shares out the roles by energy. A tired fighter keeps leading when alone, but among three or
// more it drops to SecondSupport and frees its slots. A rested one takes the first empty slot and
// leaves its role as it is.
void FighterCore::CheckRole() {
    BattleManager* battle = BattleManager::instance.get();
    std::optional<FighterState> s = State();
    if (!battle || !s || s->dead || !atargetObj.get()) return;
    const size_t n = battle->aiList.size();
    engine::GameObject* self = Self().gameObject();
    if (s->energy < kLowEnergy) {
        if (n == 1) {
            role = AIRole::Fighter;
            if (!battle->fighter.get()) battle->fighter = self;
        } else if (n == 2) {
            role = AIRole::Support;
            battle->fighter = self;
        } else if (n >= 3) {
            role = AIRole::SecondSupport;
            if (battle->fighter.get() == self) battle->fighter = nullptr;
            if (battle->support.get() == self) battle->support = nullptr;
        }
        return;
    }
    if (!battle->fighter.get())
        battle->fighter = self;
    else if (!battle->support.get())
        battle->support = self;
}

void FighterCore::Blow(float dmg, engine::GameObject* player) {
    std::optional<FighterState> state = State();
    if (!state) return;
    FighterState& s = *state;
    if (LocalPlayerCamera* camera = LocalPlayerCamera::instance.get()) camera->attackDrizz = 0.3f;
    // A corpse only loses limbs: it neither engages nor swings.
    if (s.dead) {
        SeverFromCorpse();
        RecordBlow(dmg);
        return;
    }
    if (rules_.blowStopsAgent) {
        ResetPath();
        // Each blow that meets a living fighter puts its next swing off a little.
        attackCooldown += 0.2f;
    }
    LocalPlayerMovement* attacker = Player();
    // A block stops blows but not shots: in the shooting stance the hit goes through to the health
    // below.
    if (s.block && !ShootStance()) {
        PlayEffect(&ManagerSound::blockAudioList, SoundChannel::kHits);
        // A blocked blow costs no health and gives 10 energy. Once the count reaches zero, the
        // next engagement pass may release the block.
        blockCount -= 1;
        s.energy += 10;
        if (engine::ParticleSystem* spark = effectBlock.get()) {
            Show(spark, true);
            // Stopping first makes the spark start anew when blows follow closely.
            if (rules_.rewindsBlockSpark) spark->Stop();
            spark->Play();
        }
        if (attacker) attacker->BlockFail();
        RecordBlow(dmg);
        return;
    }
    // Fills the aggro timer, so the engagement pass just below does not wait for it. That pass may
    // even start a swing, which the recoil further down then breaks off.
    agroCurrentTime = agroTimer;
    takeDamagePerSecond += 1;
    CheckDistanceOnline();
    s.energy += 3;
    if (attacker) attacker->AttackPermanentEnd = true;

    StopTrail();
    s.health -= dmg;
    // A stunned fighter loses health but does not recoil, so the stun runs on undisturbed.
    if (s.stun && rules_.stunnedOnlyBleeds) {
        if (s.health <= 0) Fall();
        return;
    }
    const Anim anim{s.animator.get()};
    // The two rules differ at exactly 0 health: with killsAtZero the fighter dies there, otherwise
    // it needs less than 0.
    if (rules_.killsAtZero ? s.health <= 0 : s.health < 0) {
        // Fall does not touch the weapon, so a collider left on by a swing is switched off here.
        if (engine::GameObject* sword = attackCollider.get()) sword->SetActive(false);
        ReleaseBlock(s);
        Fall();
    } else if (!ShootStance()) {
        anim.Bool(A::kTakeDamage, true);
        s.damaged = true;
        // Replaces whatever was left of a swing's time. With a timeEvade of 1 and a divisor of 7
        // the recoil lasts about 0.14 seconds.
        timeEvadeCurrent = timeEvade / rules_.recoilDivisor;
        if (engine::GameObject* opponent = atargetObj.get()) saveDirectionAttack = opponent->transform()->position();
        anim.Float(A::kOtherStateNum, 3);
        if (engine::GameObject* marker = orientation[1].get()) saveOrientation = marker->transform()->position();
        ResetPath();
        lastWhoHitMe = rules_.recoilsFromHitter ? player : PlayerModel();
        // Ending the swing keeps FrameStep from counting the shared timer down twice in a frame. A
        // broken swing has a shorter recoil, about 0.03 seconds for a timeEvade of 1 and a divisor
        // of 36, and a cooldown of its own.
        if (s.attack) {
            s.attack = false;
            attackCooldown = Range(rules_.brokenCooldown);
            timeEvadeCurrent = timeEvade / rules_.brokenRecoilDivisor;
            anim.Bool(A::kAttack, false);
            anim.Bool(A::kAimMove, true);
        }
    }
    RecordBlow(dmg);
}

void FighterCore::TakeStun() {
    std::optional<FighterState> state = State();
    if (!state) return;
    // From zero, the ticks of 2 alone need six rounds to pass a swing cost of 10, so the fighter
    // stays weak for a while after the stun.
    state->energy = 0;
    const Anim anim{state->animator.get()};
    anim.Bool(A::kAttackFail, true);
    anim.Bool(A::kAttack, false);
    state->stun = true;
    timerStunned = 5;
    ResetPath();
    StopTrail();
}

// Leaves the battle list first, then sets the death pose, marks the state and starts the tag
// delay. The remains come last, after the agent is off and a limb may have been severed.
void FighterCore::Fall() {
    std::optional<FighterState> state = State();
    if (!state) return;
    FighterState& s = *state;
    engine::GameObject* self = Self().gameObject();
    if (BattleManager* battle = BattleManager::instance.get())
        std::erase_if(battle->aiList, [self](const auto& entry) { return entry.get() == self; });
    role = AIRole::Death;
    const Anim anim{s.animator.get()};
    // Draws 0 or 0.5, giving the death pose one of two blend values.
    anim.Float(A::kBaseSpeed, static_cast<float>(engine::Random::Range(0, 2)) * 0.5f);
    anim.Bool(A::kAimMove, false);
    anim.Bool(A::kBaseMove, false);
    anim.Bool(A::kAttack, false);
    anim.Bool(A::kTakeDamage, false);
    anim.Bool(A::kDeath, true);
    MarkFallen(s);
    Self().StartRoutine(SwapTag(rules_.tagDelay));
    if (engine::NavMeshAgent* agent = Agent()) agent->SetEnabled(false);
    PlayEffect(&ManagerSound::deathAudioList, SoundChannel::kDeaths);
    if (!ShootStance()) SeverLimb(engine::Random::Range(0, kLimbs));
    LeaveRemains();
}

// Waits before tagging, so for that time the body still carries its old tag; OnTagged follows for
// what must change together with it.
engine::Routine FighterCore::SwapTag(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (engine::GameObject* bone = hips.get()) bone->tag = std::string(CombatTexts::kTagDeathEnemy);
    Self().gameObject()->tag = std::string(CombatTexts::kTagDeathEnemy);
    OnTagged();
}

// Draws again while the part is already gone, up to 20 times, and severs nothing if the last draw
// is gone too.
void FighterCore::SeverFromCorpse() {
    int drawn = engine::Random::Range(0, kLimbs);
    for (int i = 0; i < kLimbRedraws && Contains(droppedParts, drawn); ++i) drawn = engine::Random::Range(0, kLimbs);
    if (Contains(droppedParts, drawn)) return;
    SeverLimb(drawn);
}

// Drawing the left arm, 1, drops the model for that part but records 1 and 2, so its forearm is
// not severed later from the same corpse. The head lists itself twice and is recorded once.
void FighterCore::SeverLimb(int drawn) {
    using F = ::FleshDrop;
    struct Limb {
        engine::Template F::*part;
        engine::Ref<engine::GameObject> F::*bone;
        int first, second;
    };
    // Severing one part of an arm or a leg takes both parts of it.
    static const Limb limbs[kLimbs] = {
        {&F::prefHead, &F::hipsHead, 0, 0},
        {&F::prefLeftArm, &F::hipsLeftArm, 1, 2},
        {&F::prefLeftForeArm, &F::hipsLeftForeArm, 1, 2},
        {&F::prefLeftLegDown, &F::hipsLeftLegDown, 4, 3},
        {&F::prefLeftLegUp, &F::hipsLeftLegUp, 4, 3},
        {&F::prefRightArm, &F::hispRightArm, 5, 6},
        {&F::prefRightForeArm, &F::hipsRightForeArm, 5, 6},
        {&F::prefRightLegDown, &F::hipsRightLegDown, 8, 7},
        {&F::prefRightLegUp, &F::hipsRightLegUp, 8, 7},
    };
    if (drawn < 0 || drawn >= kLimbs) return;
    const Limb& limb = limbs[drawn];
    // Recorded even when there is no DropComponent to provide a model.
    droppedParts.push_back(limb.first);
    if (limb.second != limb.first) droppedParts.push_back(limb.second);
    if (F* look = DropComponent.get()) DropFlesh(look->*limb.part, (look->*limb.bone).get());
}

// Without a bone nothing happens; without a template no piece flies off, but the blood and the
// hidden limb remain.
void FighterCore::DropFlesh(const engine::Template& limb, engine::GameObject* bone) {
    if (!bone) return;
    engine::Transform* at = bone->transform();
    if (limb) {
        if (engine::GameObject* part = engine::Instantiate(limb, Pose(), at->position(), at->rotation())) {
            const float a = engine::Random::Range(-2.0f, 2.0f);
            const float b = engine::Random::Range(0.0f, 0.5f);
            const float c = engine::Random::Range(-2.0f, 2.0f);
            if (auto* body = part->GetComponent<engine::Rigidbody>()) body->AddForce(a, b, c, engine::ForceMode::Impulse);
        }
    }
    if (BattleManager* battle = BattleManager::instance.get()) battle->SpamBlood(7, at);
    // Scaling the bone to nothing makes the limb and what hangs below it vanish from the body. It
    // comes after the piece has been placed at the bone.
    at->SetLocalScale(engine::Vector3(0, 0, 0));
}
