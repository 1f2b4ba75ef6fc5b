/*
 * Plays sound by putting clips on engine audio sources. The theme goes straight to the main
 * channel's source, while effects pass through Channel(), which turns a number into an
 * AudioChannel or null. The effect overloads set the source's looping first, then hand the clip to
 * SetNewClipStart.
 */
#include "shell/ManagerSound.h"

#include "engine/services/Log.h"
#include "engine/time/WaitForSeconds.h"

void ManagerSound::Start() {
    instance = this;
    PlayTheme(authorizationAudioClip);
}

void ManagerSound::PlayTheme(const Clip& _clip) {
    engine::AudioSource* source = mainChannel.source.get();
    if (!source || !_clip) {
        engine::Log::Debug("sound: no theme to play");
        return;
    }
    source->clip = _clip;
    source->Play();
    source->SetVolume(mainChannel.volume);
}

AudioChannel* ManagerSound::Channel(int number) {
    // With five channels, 4 passes and 5 is refused. The pointer returned leads into the vector,
    // so it holds only until `channels` is resized.
    if (number < 0 || static_cast<size_t>(number) >= channels.size()) {
        engine::Log::Warn("sound: channel {} out of range (0 to {})", number, static_cast<int>(channels.size()) - 1);
        return nullptr;
    }
    return &channels[static_cast<size_t>(number)];
}

// The bool literal selects the looping overload; a plain 0 would be ambiguous between float and
// bool.
void ManagerSound::PlayEffect(const Clip& _clip, int _channel) { PlayEffect(_clip, _channel, false); }

void ManagerSound::PlayEffect(const Clip& _clip, int _channel, float _volume) {
    AudioChannel* channel = Channel(_channel);
    if (!channel) return;
    // Looping stays set on the source, so a looped effect played here earlier would make this one
    // repeat.
    if (engine::AudioSource* source = channel->source.get()) source->loop = false;
    channel->SetNewClipStart(_clip, _volume);
}

void ManagerSound::PlayEffect(const Clip& _clip, int _channel, bool _loop) {
    AudioChannel* channel = Channel(_channel);
    if (!channel) return;
    if (engine::AudioSource* source = channel->source.get()) source->loop = _loop;
    channel->SetNewClipStart(_clip);
}

void ManagerSound::StopEffect(int _channel) {
    AudioChannel* channel = Channel(_channel);
    if (!channel) return;
    if (engine::AudioSource* source = channel->source.get()) source->Stop();
}

void ManagerSound::StopAllEffects() {
    for (AudioChannel& channel : channels)
        if (engine::AudioSource* source = channel.source.get()) source->Stop();
}

engine::Routine ManagerSound::DelayedStart(float _delay, engine::Ref<engine::AudioSource> _source) {
    co_await engine::WaitForSeconds(_delay);
    // Resolved after the wait, since the source may have gone meanwhile.
    if (engine::AudioSource* source = _source.get()) {
        source->Stop();
        source->Play();
    }
}
