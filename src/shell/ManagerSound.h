#pragma once

#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "shell/AudioChannel.h"

// The sound singleton: one theme on the main channel and every effect on five effect channels,
// and every clip of the game as a named field. PlayEffect is the one way to play an effect:
//     ManagerSound::instance->PlayEffect(ManagerSound::instance->buttonSound, SoundChannel::kInterface);
// Effects pass ManagerSettings.globalSound; the theme does not.
class ManagerSound : public engine::Component {
public:
    using Clip = engine::AudioClipHandle;
    using Clips = std::vector<engine::AudioClipHandle>;

    static inline engine::Ref<ManagerSound> instance;

    AudioChannel mainChannel;
    std::vector<AudioChannel> channels;  // effect channels 0 to 4 (SoundChannel)

    Clip authorizationAudioClip;
    Clip selectCharacterAudioClip, questGiveAudioClip, questTakeAudioClip, interactiveNpcAudioClip, interactiveTakeLoot;
    Clips fastAttackSwordAudioList, slowAttackSwordAudioList, supportWeaponAudioList, lightArmorFootStepAudioList,
        heavyArmorFootStepAudioList, specialAnnounceAudioList, blockAudioList, fastAttackAudioList,
        slowAttackAudioList, swordLineAudioList, rollAudioList, deathAudioList;
    Clip swordOnAudio, swordOffAudio, CounterAttackFootKickAudio;
    Clips bowAttackAudioList, boltHitAudioList;
    Clip activeBottle, activeArrow, repairItem, repairItems, saleItem, saleItems, buttonSound, loadItemInformation,
        openInventory, openStorage, openVendor, openCraft, openBarman, moduleDeathSound, reviveSound,
        achivementSound, zeroSound;

    // Registers the instance and starts the sign-in theme.
    void Start() override;

    // Starts `_clip` on the main channel at its volume, whatever the sound setting.
    void PlayTheme(const Clip& _clip);
    // Switches looping off on channel `_channel` and starts `_clip` there at the channel's volume.
    void PlayEffect(const Clip& _clip, int _channel);
    // The same at `_volume` (footsteps).
    void PlayEffect(const Clip& _clip, int _channel, float _volume);
    // Sets the channel's looping to `_loop`, then starts `_clip` there.
    void PlayEffect(const Clip& _clip, int _channel, bool _loop);
    void StopEffect(int _channel);
    // Stops every effect channel (not the theme).
    void StopAllEffects();
    // Waits `_delay` seconds of game time, then restarts `_source`.
    engine::Routine DelayedStart(float _delay, engine::Ref<engine::AudioSource> _source);

private:
    // The channel, or none (logged) when the number is out of range.
    AudioChannel* Channel(int number);
};
