// The player's combat actions, their timelines and the hit taken: operations of LocalPlayerMovement.

#include <algorithm>
#include <string_view>

#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/input/ThumbStick.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "itemcells/RepairSingleAnimation.h"
#include "itemcells/SlotData.h"
#include "shell/ManagerSound.h"
#include "shell/SoundChannel.h"
#include "state/BuffData.h"
#include "state/ItemData.h"
#include "world/combat/BattleManager.h"
#include "world/combat/ClipPick.h"
#include "world/AnimatorParameters.h"
#include "world/combat/CombatTexts.h"
#include "world/player/PlayerTexts.h"
#include "world/combat/WeaponTrigger.h"
#include "world/creatures/Options.h"
#include "world/player/DeathScreen.h"
#include "world/player/LocalPlayerData.h"
#include "world/player/LocalPlayerMovement.h"
#include "world/player/MarketBuffs.h"
#include "world/player/PlayerSession.h"
#include "world/player/QuickUseButtons.h"

namespace {

using T = PlayerTexts;

// `Character::SetEnergy` is given these as negative amounts, so they are costs taken off the
// current energy and not new levels.
constexpr float kFastEnergy = 15, kSlowEnergy = 25, kRollEnergy = 20, kBlockedHitEnergy = 30;
constexpr float kFastCooldown = 1, kSlowCooldown = 1.1f;
// With `timeEvade` at 0.9 a fast blow starts its clock at 0.5 s and a slow one at about 0.95 s;
// the larger divisor gives the shorter wind-up.
constexpr float kFastWindUp = 1.8f, kSlowWindUp = 0.95f;  // timeEvade divided by these
constexpr float kFastLunge = 1.1f, kSlowLunge = 2.1f;
constexpr float kFastLungeStart = 3.3f;  // the fast lunge starts at timeEvade divided by this
constexpr int kRecorderFrames = 100;
constexpr float kShotRange = 9;
constexpr float kShotCooldown = 2, kShootStance = 0.75f, kBoltRelease = 0.6f;
// A plain block starts its clock at 0.35, below `kKickFrom`, so it passes neither the kick nor the
// spark phase. Only a caught hit, which raises the clock to 1.7, runs through both.
constexpr float kBlockStance = 0.35f, kCounterWindow = 1.7f, kBlockFail = 0.45f;
constexpr float kRollSoundBefore = 0.6f;
// Read these on a clock that counts down from 1.7: the spark phase begins about 0.5 s after the
// caught hit, the kick about 1 s after it.
constexpr float kKickFrom = 0.5f, kSparkFrom = 0.7f, kSparkUntil = 1.2f;
constexpr float kArmorFull = 185, kArmorCap = 0.55f;
constexpr int kWearChance = 20;  // percent per worn slot and hit
constexpr float kKnockBackDivisor = 18;

// How far a blow of each family throws the player back; other families leave the last strength.
struct KnockBack {
    UnitFamily family;
    // Scales how long the push lasts, not how far each frame moves: the clock gets `force` *
    // `timeEvade` / 18.
    float force;
};
constexpr KnockBack kKnockBacks[] = {{UnitFamily::Wolf, 0.4f}, {UnitFamily::Bandit, 1.0f}, {UnitFamily::Bear, 1.4f}};

// Other states of the model's animator.
constexpr float kOtherRoll = 0, kOtherSpark = 1, kOtherHit = 2, kOtherBlock = 4, kOtherFail = 5;

// Null without a session or a selected character; callers treat that as a reason to do nothing.
CustomComponents::Character* Played() {
    PlayerSession* session = PlayerSession::instance.get();
    return session ? session->SelectedCharacter().get() : nullptr;
}

void PlayEffect(const engine::AudioClipHandle* clip, int channel) {
    ManagerSound* sound = ManagerSound::instance.get();
    if (sound && clip) sound->PlayEffect(*clip, channel);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

// Callers pass the value they already hold as `otherwise`, so a short list or an unset point
// leaves the previous goal in place.
engine::Vector3 PositionOf(const std::vector<engine::Ref<engine::GameObject>>& points, size_t index,
                           engine::Vector3 otherwise) {
    if (index >= points.size() || !points[index]) return otherwise;
    return points[index]->transform()->position();
}

// Stops the blinking of every quick-use button.
void StopConsumableOverlays() {
    if (const QuickUseButtons* buttons = QuickUseButtons::instance.get())
        SlotData::DeactiveOverlays(buttons->ConsumableButtons());
}

// Animator writes that tolerate a model without an animator.
using Anim = AnimatorParameters;

// The start of a melee blow, fast or slow: its conditions, cost, cool-down and animation.
void StartMelee(LocalPlayerMovement& p, bool slow) {
    CustomComponents::Character* character = Played();
    const float cost = slow ? kSlowEnergy : kFastEnergy;
    // These checks come before anything is changed, so a refused blow costs no energy and leaves
    // animator, clocks and cool-down as they were.
    if (p.lockMove || p.shootStance || p.attackCooldown > 0 || p.lockRoll || p.lockAttack || !p.atarget) return;
    if (!character || character->currentEnergy < cost) return;

    const Anim anim{p.animator.get()};
    p.fastAttack = !slow;
    p.slowAttack = slow;
    p.attackCooldown = slow ? kSlowCooldown : kFastCooldown;
    p.lockAttack = true;
    p.AttackPermanentEnd = false;
    character->SetEnergy(-cost);
    // `timeEvadeCurrent` is one clock shared by the blow, the roll and the hit reaction. Whichever
    // starts last overwrites it, so an action must set it anew and not rely on what it holds.
    p.timeEvadeCurrent = p.timeEvade / (slow ? kSlowWindUp : kFastWindUp);
    if (anim.a) anim.a->StopRecording();

    // Kept past the blow: `DamageReaction` turns the model toward this spot while the player is
    // being pushed back.
    if (engine::GameObject* target = p.atargetObj.get()) p.saveDirectionAttack = target->transform()->position();
    for (std::string_view name : {T::kBlock, T::kRoll, T::kTakeDamage, T::kFailBlock, T::kShoot}) anim.Bool(name, false);

    std::string_view variant;
    // The two flags remember which side strikes next. With `kAttackLeft` set, this blow takes the
    // left variant and flips the flags, so the following one is a right blow, and so on in turn.
    // With neither set, it takes the left variant and leaves the left flag up.
    if (anim.GetBool(T::kAttackLeft)) {
        anim.Bool(T::kAttackLeft, false);
        anim.Bool(T::kAttackRight, true);
        variant = T::kAttackLeftNum;
    } else if (anim.GetBool(T::kAttackRight)) {
        anim.Bool(T::kAttackRight, false);
        anim.Bool(T::kAttackLeft, true);
        variant = T::kAttackRightNum;
    } else {
        anim.Bool(T::kAttackLeft, true);
        anim.Bool(T::kAttackRight, false);
        variant = T::kAttackLeftNum;
    }
    // Fast blows draw their variant from the numbers starting at 1, slow ones from those starting
    // at 4, so one animator parameter tells both the kind of blow and its variation.
    anim.Float(variant, static_cast<float>(slow ? engine::Random::Range(4, 7) : engine::Random::Range(1, 4)));

    if (anim.a) anim.a->StartRecording(kRecorderFrames);
    anim.Bool(T::kAimMove, false);
    anim.Bool(T::kEndAttack, false);
    anim.Bool(T::kAttack, true);
    // Point 0 is the lunge goal of a fast blow, point 2 that of a slow one; `TakeDamage` uses
    // point 1. The position is fixed here, so the lunge does not bend if the points move during
    // the blow.
    p.saveOrientation = PositionOf(p.orientation, slow ? 2 : 0, p.saveOrientation);
}

void TrailOff(LocalPlayerMovement& p, bool clear) {
    if (engine::TrailRenderer* trail = p.swordTrail.get()) {
        trail->SetEnabled(false);
        trail->emitting = false;
        if (clear) trail->Clear();
    }
}

void TrailOn(LocalPlayerMovement& p) {
    if (engine::TrailRenderer* trail = p.swordTrail.get()) {
        trail->SetEnabled(true);
        trail->emitting = true;
    }
}

// The ghost moves toward the lunge goal by the share of the timeline already run.
void Lunge(LocalPlayerMovement& p, float t, float divisor) {
    // `StartMelee` lowers this flag for each new blow; once raised, it ends the lunge while the
    // rest of the timeline goes on.
    if (p.AttackPermanentEnd) return;
    engine::GameObject* ghost = p.ghost.get();
    if (!ghost) return;
    const engine::Vector3 at = ghost->transform()->position();
    // The share applies to the distance still left, again on every frame. With `timeEvade` 0.9 and
    // a fast blow at t = 0.2 it is 0.7 / 1.1, about 0.64, so most of the way is covered within a
    // few frames.
    ghost->transform()->SetPosition(at + (p.saveOrientation - at) * engine::Mathf::Clamp01((p.timeEvade - t) / divisor));
    // The movement goal is brought along, so it does not keep pointing at the place the ghost
    // stood before the lunge.
    p.moveTo = ghost->transform()->localPosition();
}

}  // namespace

// --- Melee --------------------------------------------------------------------------------------

void LocalPlayerMovement::Attack() { StartMelee(*this, false); }

void LocalPlayerMovement::AttackSlow() { StartMelee(*this, true); }

// Runs one frame of the current blow on a clock that falls below zero. A fast blow lunges from
// `timeEvade` / 3.3, has its collider up from 0.15 to -0.1 and ends at -0.4. A slow one shows its
// trail and lunges from 0.1, raises the collider only from 0 and ends at -0.3. The branches are
// tested from the end backwards, so a frame runs only the latest phase reached.
void LocalPlayerMovement::AttackTimeline() {
    if (blockFailTimer > 0 || !lockAttack) return;
    const Anim anim{animator.get()};
    if (engine::GameObject* model = skin.get()) {
        const engine::Vector3 at = model->transform()->position();
        // The goal is taken at the model's own height, so the model turns without tilting; when
        // both points coincide there is no direction to look in and the turn is skipped.
        const engine::Vector3 goal(saveOrientation.x, at.y, saveOrientation.z);
        if (goal != at) model->transform()->LookAt(goal);
    }
    const float t = timeEvadeCurrent - engine::Time::deltaTime();
    timeEvadeCurrent = t;
    const bool slow = slowAttack;

    if (t <= (slow ? -0.3f : -0.4f)) {
        TrailOff(*this, true);
        fastAttack = false;
        slowAttack = false;
        lockAttack = false;
        timeEvadeCurrent = 0;
        anim.Bool(T::kEndAttack, true);
        anim.Bool(T::kAttack, false);
        audioLine = false;
    } else if (t <= -0.1f) {
        TrailOff(*this, slow);
        Show(attackCollider, false);
    } else if (t <= (slow ? 0.1f : 0.15f)) {
        TrailOn(*this);
        if (!slow || t <= 0) {
            Show(attackCollider, true);
            // This phase lasts several frames; the flag keeps the swing to one sound and is
            // lowered when the blow ends.
            if (!audioLine) {
                audioLine = true;
                if (ManagerSound* sound = ManagerSound::instance.get())
                    PlayEffect(PickClip(sound->swordLineAudioList, 0), SoundChannel::kPlayerWeapon);
            }
        }
        if (slow) Lunge(*this, t, kSlowLunge);
    } else if (!slow && t <= timeEvade / kFastLungeStart) {
        Lunge(*this, t, kFastLunge);
    }
}

// --- Crossbow -----------------------------------------------------------------------------------

void LocalPlayerMovement::AttackDistance() {
    engine::GameObject* target = atargetObj.get();
    if (lockDeath || shootColdown > 0 || !target) return;
    CustomComponents::Character* character = Played();
    BattleManager* battle = BattleManager::instance.get();
    engine::GameObject* model = skin.get();
    if (!character || !battle || !model || !character->inventoryEquip) return;

    // Worn entries whose definition is unknown are passed over.
    const Item* crossbow = nullptr;
    // The first worn entry whose definition has the `EqShield` slot type counts as the crossbow;
    // later ones are not looked at, even if the first is worn out.
    for (const auto& worn : *character->inventoryEquip) {
        if (worn && worn->config && worn->config->typeSlot == ItemTagEquip::EqShield) {
            crossbow = worn.get();
            break;
        }
    }
    if (!crossbow || crossbow->durability <= 0) return;
    // A distance of exactly 9 is already too far, and the negated form also refuses a distance
    // that is not a number.
    if (!(engine::Vector3::Distance(model->transform()->position(), target->transform()->position()) < kShotRange)) return;

    // A reference, so the new count and the cleared slot below are written back into the battle's
    // own selection.
    Bolt& bolts = battle->selectedArrow;
    if (bolts.countArrow <= 0) {
        bolts.config.reset();
        StopConsumableOverlays();
        return;
    }
    if (LocalPlayerData* live = LocalPlayerData::instance.get()) {
        for (const auto& entry : live->inventorySupport) {
            // Item and count must both match, which tells apart two stacks of the same bolt. With
            // stacks of 12 and 30 and 30 selected, only the second drops to 29. The selection's
            // count must follow it to 29, or the next shot would no longer find the stack.
            if (!entry || entry->item != bolts.config || entry->count != bolts.countArrow) continue;
            entry->count -= 1;
            bolts.countArrow = entry->count;
            if (entry->count == 0) {
                if (RepairSingleAnimation* overlay = bolts.slot.get()) overlay->DeactiveAnimation();
                bolts.slot.reset();
                StopConsumableOverlays();
            }
            break;
        }
    }

    battle->combat = true;
    Anim{animator.get()}.Bool(T::kShoot, true);
    // `shoot` means that the release of this stance is over; lowering it lets `ShootStanceClock`
    // send one bolt.
    shoot = false;
    lockMove = true;
    Show(MySword, false);
    shootStanceTimer = kShootStance;
    shootStance = true;
    if (ManagerSound* sound = ManagerSound::instance.get()) {
        const int count = static_cast<int>(sound->bowAttackAudioList.size());
        // Holds the drawn index inside a short list: with two clips a draw of 2 becomes 1, and an
        // empty list gives -1 and no sound.
        const int index = count > 0 ? std::min(engine::Random::Range(0, 3), count - 1) : -1;
        if (index >= 0) sound->PlayEffect(sound->bowAttackAudioList[static_cast<size_t>(index)], SoundChannel::kDeaths);
    }
    // Longer than the 0.75 s stance, so the next shot has to wait about 1.25 s after the stance
    // ends.
    shootColdown = kShotCooldown;
    TrailOff(*this, true);
}

// Runs the stance from 0.75 down to 0. The bolt leaves on the first frame below 0.6, about 0.15 s
// in, and at 0 movement is unlocked and the sword shown again. The cool-down runs on its own,
// inside or outside the stance.
void LocalPlayerMovement::ShootStanceClock() {
    if (shootStance && lockMove && shootStanceTimer > 0) {
        shootStanceTimer -= engine::Time::deltaTime();
        if (shootStanceTimer <= 0) {
            shootStance = false;
            lockMove = false;
            Anim{animator.get()}.Bool(T::kShoot, false);
            Show(MySword, true);
        } else if (shootStanceTimer < kBoltRelease && !shoot) {
            // A target gone before the release gets no bolt: a bolt never flies without its target.
            if (engine::GameObject* target = atargetObj.get(); target && arrow) {
                // Without a bow object the bolt starts at the player's own position and rotation.
                engine::Transform* muzzle = bow ? bow->transform() : transform();
                engine::Instantiate(arrow, target->transform(), muzzle->position(), muzzle->rotation());
                if (ManagerSound* sound = ManagerSound::instance.get())
                    PlayEffect(PickClip(sound->bowAttackAudioList, 3), SoundChannel::kDeaths);
            }
            // Set even when no bolt flew, so a target picked later in the same stance does not
            // draw a late shot.
            shoot = true;
        }
    }
    if (shootColdown > 0) shootColdown -= engine::Time::deltaTime();
}

// --- Block --------------------------------------------------------------------------------------

void LocalPlayerMovement::Block() {
    if (lockDeath) return;
    const Anim anim{animator.get()};
    anim.Float(T::kOtherStateNum, kOtherBlock);
    anim.Bool(T::kBlock, true);
    defenderStance = true;
    lockMove = true;
    defenderStanceTimer = kBlockStance;
}

void LocalPlayerMovement::BlockStanceClock() {
    if (defenderStanceTimer <= 0) return;
    const Anim anim{animator.get()};
    defenderStanceTimer -= engine::Time::deltaTime();
    // The end is tested first and resets both sound flags, so the next counter can play its kick
    // and its spark sound again.
    if (defenderStanceTimer <= 0) {
        lockMove = false;
        defenderStance = false;
        anim.Bool(T::kBlock, false);
        Show(sparkBlock, false);
        audioKick = false;
        audioBlock = false;
        defenderStanceTimer = 0;
    } else if (defenderStanceTimer >= kKickFrom && defenderStanceTimer < kSparkFrom) {
        if (!audioKick) {
            audioKick = true;
            if (ManagerSound* sound = ManagerSound::instance.get())
                PlayEffect(&sound->CounterAttackFootKickAudio, SoundChannel::kPlayerWeapon);
        }
    } else if (defenderStanceTimer >= kSparkFrom && defenderStanceTimer < kSparkUntil) {
        if (!audioBlock) {
            audioBlock = true;
            if (ManagerSound* sound = ManagerSound::instance.get())
                PlayEffect(PickClip(sound->blockAudioList, 0), SoundChannel::kPlayerWeapon);
        }
        // Only the sound is limited to once; the animator state and the spark are set again on
        // every frame of this phase.
        anim.Float(T::kOtherStateNum, kOtherSpark);
        Show(sparkBlock, true);
        if (anim.a) anim.a->Play(T::kOtherState);
    }
}

// Breaks off a blow in progress and holds the player for 0.45 s. While `blockFailTimer` is above
// zero `AttackTimeline` stands still, and `BlockFailClock` finishes the clean-up.
void LocalPlayerMovement::BlockFail() {
    const Anim anim{animator.get()};
    anim.Float(T::kOtherStateNum, kOtherFail);
    anim.Bool(T::kFailBlock, true);
    for (std::string_view name : {T::kBlock, T::kRoll, T::kTakeDamage, T::kShoot}) anim.Bool(name, false);
    anim.Bool(T::kEndAttack, true);
    anim.Bool(T::kAttack, false);
    fastAttack = false;
    slowAttack = false;
    lockAttack = false;
    TrailOff(*this, true);
    lockMove = true;
    engine::ThumbStick::Reset();
    blockFailTimer = kBlockFail;
}

void LocalPlayerMovement::BlockFailClock() {
    if (!lockMove || blockFailTimer <= 0) return;
    blockFailTimer -= engine::Time::deltaTime();
    if (blockFailTimer > 0) return;
    const Anim anim{animator.get()};
    lockMove = false;
    // A value at or below zero means that no failure is running, so -1 keeps this clock idle until
    // the next `BlockFail`.
    blockFailTimer = -1;
    anim.Bool(T::kFailBlock, false);
    TrailOff(*this, true);
    fastAttack = false;
    lockAttack = false;
    timeEvadeCurrent = 0;
    anim.Bool(T::kEndAttack, true);
    anim.Bool(T::kAttack, false);
    audioLine = false;
    // `BlockFail` leaves the collider as it is, so a blow broken off in its striking phase has it
    // lowered here.
    Show(attackCollider, false);
}

// --- Roll ---------------------------------------------------------------------------------------

void LocalPlayerMovement::Evade() {
    CustomComponents::Character* character = Played();
    if (direction == engine::Vector3::zero() || !character || character->currentEnergy < kRollEnergy) return;
    const Anim anim{animator.get()};
    character->SetEnergy(-kRollEnergy);
    fastAttack = false;
    slowAttack = false;
    bowAttack = false;
    lockRoll = true;
    saveDirection = direction;
    timeEvadeCurrent = timeEvade;
    for (std::string_view name : {T::kBlock, T::kTakeDamage, T::kFailBlock, T::kShoot}) anim.Bool(name, false);
    anim.Bool(T::kRoll, true);
    anim.Float(T::kOtherStateNum, kOtherRoll);
}

void LocalPlayerMovement::RollClock() {
    if (!lockRoll) return;
    timeEvadeCurrent -= engine::Time::deltaTime();
    // The sound waits until less than 0.6 s is left; `audioRoll` keeps it to one per roll and is
    // lowered at the end.
    if (timeEvadeCurrent < kRollSoundBefore && !audioRoll) {
        audioRoll = true;
        if (ManagerSound* sound = ManagerSound::instance.get())
            PlayEffect(PickClip(sound->rollAudioList, 0), SoundChannel::kPlayerWeapon);
    }
    if (timeEvadeCurrent <= 0) {
        timeEvadeCurrent = 0;
        lockRoll = false;
        Anim{animator.get()}.Bool(T::kRoll, false);
        audioRoll = false;
    }
}

// --- Hit taken ----------------------------------------------------------------------------------

void LocalPlayerMovement::TakeDamage(float dmg, engine::GameObject* who) {
    if (who && who == ghost.get()) {
        force = 0;
    } else if (const Options* options = who ? who->GetComponent<Options>() : nullptr) {
        for (const KnockBack& blow : kKnockBacks)
            if (blow.family == options->family) force = blow.force;
    }
    if (lockDeath) return;
    CustomComponents::Character* character = Played();
    if (!character) return;
    const Anim anim{animator.get()};

    // In the block stance the hit does no damage. With at least 30 energy it is paid for and opens
    // the counter. The stance flag drops at once, so a second hit during the 1.7 s window lands
    // normally.
    if (defenderStance) {
        if (character->currentEnergy < kBlockedHitEnergy) return;
        character->SetEnergy(-kBlockedHitEnergy);
        defenderStanceTimer = kCounterWindow;
        defenderStance = false;
        if (engine::GameObject* sword = attackCollider.get()) {
            sword->SetActive(true);
            if (auto* trigger = sword->GetComponent<WeaponTrigger>()) trigger->counterAttack = true;
        }
        return;
    }

    engine::GameObject* model = skin.get();
    if (ManagerSound* sound = ManagerSound::instance.get())
        PlayEffect(PickClip(sound->fastAttackAudioList, 1), SoundChannel::kPlayerWeapon);
    if (BattleManager* battle = BattleManager::instance.get(); battle && model)
        battle->SpamBlood(1, model->transform()->position());

    // Only slots with durability 1 or more can wear. Once below 1, a piece no longer adds its
    // bonuses in `LocalPlayerData::RefreshMyCharacteristics`.
    if (LocalPlayerData* live = LocalPlayerData::instance.get())
        for (const auto& slot : live->inventoryEquipment)
            if (slot && slot->durability >= 1 && engine::Random::Range(0, 100) < kWearChance) slot->durability -= 1;

    // Everything a running blow has switched on is taken back here, because clearing `lockAttack`
    // stops `AttackTimeline` from reaching its own clean-up.
    swordOn = swordOff = false;
    fastAttack = slowAttack = bowAttack = false;
    audioLine = audioKick = audioBlock = audioRoll = false;
    TrailOff(*this, true);
    timeEvadeCurrent = 0;
    anim.Bool(T::kEndAttack, true);
    anim.Bool(T::kAttack, false);
    lockAttack = false;
    attackCooldown = engine::Random::Range(0.2f, 0.5f);
    Show(attackCollider, false);

    anim.Bool(T::kTakeDamage, true);
    anim.Float(T::kOtherStateNum, kOtherHit);
    lockMove = true;
    lockDamage = true;
    // With `timeEvade` 0.9 a bear's blow gives 1.4 * 0.05 = 0.07 s of push and a wolf's 0.02 s.
    // Strength 0 still gets one frame, since `DamageReaction` tests the clock only after it has
    // pushed.
    timeEvadeCurrent = force * (timeEvade / kKnockBackDivisor);
    saveOrientation = PositionOf(orientation, 1, saveOrientation);
    lastWhoHitMe = who;

    // Armor takes off its share of 185, at most 55 percent. Armor 37 blocks 0.2, so a hit of 50
    // costs 40 health; from about 102 armor on, the cap holds and the same hit costs 22.5.
    character->SetHp(-(dmg - std::min(character->currentArmor / kArmorFull, kArmorCap) * dmg));
    if (character->currentHp <= 0) {
        character->currentHp = 0;
        Death(nullptr);
    }
}

void LocalPlayerMovement::DamageReaction() {
    if (!lockDamage) return;
    engine::GameObject* proxy = ghost.get();
    if (engine::GameObject* attacker = lastWhoHitMe.get(); attacker && proxy) {
        // An attacker on the player's own spot pushes nowhere (never along a vector of NaN).
        const engine::Vector3 at = proxy->transform()->position();
        const engine::Vector3 away = (at - attacker->transform()->position()).normalized();
        // The step is in units per frame and grows slightly as the clock falls: with `timeEvade`
        // 0.9 and 0.07 on the clock it is 0.83.
        proxy->transform()->SetPosition(at + away * engine::Mathf::Clamp01(timeEvade - timeEvadeCurrent));
        moveTo = proxy->transform()->localPosition();
    }
    if (engine::GameObject* model = skin.get(); model && saveDirectionAttack != engine::Vector3::zero()) {
        const engine::Vector3 at = model->transform()->position();
        const engine::Vector3 goal(saveDirectionAttack.x, at.y, saveDirectionAttack.z);
        if (goal != at) model->transform()->LookAt(goal);
    }
    timeEvadeCurrent -= engine::Time::deltaTime();
    if (timeEvadeCurrent <= 0) {
        timeEvadeCurrent = 0;
        lockDamage = false;
        lastWhoHitMe = nullptr;
        Anim{animator.get()}.Bool(T::kTakeDamage, false);
        lockMove = false;
    }
}

// Locks the player, which stops blocks, shots and further damage, and cuts short the active buffs.
// The two market buffs are recognized by id and keep their time; if the market offers neither, no
// buff is spared. `options` is null when `TakeDamage` calls this.
void LocalPlayerMovement::Death(Options* options) {
    if (DeathScreen* screen = DeathScreen::instance.get()) screen->ShowModuleRessurection();
    lockDeath = true;
    if (CustomComponents::Character* character = Played()) {
        const MarketBuffs* market = MarketBuffs::instance.get();
        const BuffDataRef duration = market ? market->DurationBuff() : nullptr;
        const BuffDataRef increase = market ? market->IncreaseBuff() : nullptr;
        for (const auto& buff : character->activeBuffs) {
            if (!buff) continue;
            if ((duration && buff->id == duration->id) || (increase && buff->id == increase->id)) continue;
            buff->duratation = 1;
            buff->count = 0;
        }
    }
    engine::ThumbStick::Reset();
    GeneralBehavior::Death(options);
}

// --- Frame steps --------------------------------------------------------------------------------

void LocalPlayerMovement::ClearBattleCombat() {
    if (BattleManager* battle = BattleManager::instance.get()) battle->combat = false;
}
