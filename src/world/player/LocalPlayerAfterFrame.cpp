// After every frame: the model follows the ghost, the sword is drawn or sheathed on the animator's
// recorder clock, and the block and counter stance runs its clock (LocalPlayerCombat.cpp).

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "shell/ManagerSound.h"
#include "shell/SoundChannel.h"
#include "world/combat/CombatTexts.h"
#include "world/player/LocalPlayerMovement.h"
#include "world/player/PlayerTexts.h"

namespace {

// Per frame, not per second: the pace follows the frame rate.
constexpr float kModelStep = 0.2f;

// The draw: the sword in the hand, its sound, the end; seconds since the stance changed.
constexpr float kDrawShowsSword = 0.2f;
constexpr float kDrawSound = 0.35f;
constexpr float kDrawEnd = 0.6f;
// The sheathe: its sound, then the sword stowed at the end.
constexpr float kSheatheSound = 0.5f;
constexpr float kSheatheEnd = 0.9f;

using T = PlayerTexts;

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

void PlayOnWeaponChannel(const ManagerSound::Clip& clip) {
    if (ManagerSound* sound = ManagerSound::instance.get()) sound->PlayEffect(clip, SoundChannel::kPlayerWeapon);
}

}  // namespace

void LocalPlayerMovement::LateUpdate() {
    if (lockDeath) return;
    engine::GameObject* model = skin.get();
    const engine::GameObject* proxy = ghost.get();
    if (model && proxy) {
        engine::Transform* s = model->transform();
        s->SetLocalPosition(engine::Vector3::Lerp(s->localPosition(), proxy->transform()->localPosition(), kModelStep));
    }
    if (const engine::GameObject* target = atargetObj.get(); target && target->CompareTag(CombatTexts::kTagDeathEnemy))
        atargetObj = nullptr;
    StanceChange();
    BlockStanceClock();
}

void LocalPlayerMovement::StanceChange() {
    engine::Animator* a = animator.get();
    if (!a) return;
    const float t = a->recorderStopTime();
    if (a->GetBool(T::kInAim)) {
        if (t > kDrawEnd) {
            lockMove = false;
            a->SetRecorderStopTime(0);
            a->StopRecording();
            a->SetBool(T::kInAim, false);
            a->SetBool(T::kAttackLeft, false);
            a->SetBool(T::kAttackRight, true);
            a->SetBool(T::kEndAttack, true);
            swordOn = false;
        } else if (t > kDrawSound) {
            if (!swordOn) {
                swordOn = true;
                if (const ManagerSound* sound = ManagerSound::instance.get()) PlayOnWeaponChannel(sound->swordOnAudio);
            }
        } else if (t > kDrawShowsSword) {
            SetShown(MySword, true);
            SetShown(nojni, false);
        }
    } else if (a->GetBool(T::kOutAim)) {
        if (t > kSheatheEnd) {
            SetShown(MySword, false);
            SetShown(nojni, true);
            lockMove = false;
            a->SetRecorderStopTime(0);
            a->StopRecording();
            a->SetBool(T::kOutAim, false);
            a->SetBool(T::kAttackLeft, false);
            a->SetBool(T::kAttackRight, false);
            swordOff = false;
        } else if (t > kSheatheSound) {
            if (!swordOff) {
                swordOff = true;
                if (const ManagerSound* sound = ManagerSound::instance.get()) PlayOnWeaponChannel(sound->swordOffAudio);
            }
        }
    }
}
