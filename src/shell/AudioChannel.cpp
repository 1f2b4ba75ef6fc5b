/*
 * Starts clips on a channel's audio source, provided global sound is on. The shorter form passes
 * the channel's own volume to the longer one, which does the work.
 */
#include "shell/AudioChannel.h"

#include "engine/services/Log.h"
#include "shell/ManagerSettings.h"

namespace {
// Without a settings manager the scene's default holds: sound on.
bool SoundOn() {
    const ManagerSettings* settings = ManagerSettings::instance.get();
    return !settings || settings->globalSound;
}
}  // namespace

void AudioChannel::SetNewClipStart(const engine::AudioClipHandle& value) { SetNewClipStart(value, volume); }

void AudioChannel::SetNewClipStart(const engine::AudioClipHandle& value, float vol) {
    if (!SoundOn() || !value) return;
    clip = value;
    engine::AudioSource* player = source.get();
    if (!player) {
        engine::Log::Debug("sound: channel without a source for \"{}\"", value->name);
        return;
    }
    // Clip and volume are set first, so the restart already uses them.
    player->clip = value;
    player->SetVolume(vol);
    player->Stop();
    player->Play();
}
