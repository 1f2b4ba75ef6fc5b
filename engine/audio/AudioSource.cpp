/*
 * Models playback as end times on the game clock: starting a sound stores when it will end and
 * logs the play, and isPlaying compares those times with now. Nothing needs updating per frame.
 * The main clip and the one-shots are tracked apart, so either can outlast the other.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioLog.h"
#include "engine/services/Log.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Frame times are floats summed into a double clock: a clip of 1 s started at 0 ends after 50
// frames of 0.02 s even though their sum is a hair under 1.
constexpr double kEndSlack = 1e-5;

double EndOf(const AudioClip& clip) { return Time::timeAsDouble() + std::max(0.0f, clip.length) - kEndSlack; }
}  // namespace

void AudioSource::SetVolume(float value) {
    // clamp would let NaN through, and it would then spoil each later play's volume.
    if (std::isnan(value)) {
        Log::Warn("AudioSource on \"{}\": volume {} refused", gameObject()->name, value);
        return;
    }
    volume_ = std::clamp(value, 0.0f, 1.0f);
}

bool AudioSource::CanPlay(const AudioClipHandle& what, const char* call) const {
    if (!what) {
        Log::Warn("AudioSource on \"{}\": {} without a clip", gameObject()->name, call);
        return false;
    }
    if (!isActiveAndEnabled()) {
        Log::Warn("AudioSource on \"{}\": {} of \"{}\" on a disabled source", gameObject()->name, call, what->name);
        return false;
    }
    return true;
}

void AudioSource::Play() {
    if (!CanPlay(clip, "Play")) return;
    playing_ = true;
    // Copied at the start, so changing `loop` afterwards affects the next Play, not this one.
    playingLoop_ = loop;
    clipEnd_ = EndOf(*clip);
    AudioLog::Record({this, gameObject()->name, clip, volume_, false, loop, Time::timeAsDouble()});
}

void AudioSource::PlayOneShot(const AudioClipHandle& oneShot, float volumeScale) {
    if (!CanPlay(oneShot, "PlayOneShot")) return;
    if (std::isnan(volumeScale)) volumeScale = 1.0f;
    // Overlapping one-shots share one end time, the latest: a 3 s clip started at 0 and a 1 s clip
    // at 1 end at about 3, not 2.
    oneShotEnd_ = std::max(oneShotEnd_, EndOf(*oneShot));
    // A scale can't push past full volume: 0.5 times 3 is recorded as 1.
    const float played = std::clamp(volume_ * volumeScale, 0.0f, 1.0f);
    AudioLog::Record({this, gameObject()->name, oneShot, played, true, false, Time::timeAsDouble()});
}

void AudioSource::Stop() {
    playing_ = false;
    playingLoop_ = false;
    oneShotEnd_ = 0.0;
}

bool AudioSource::isPlaying() const {
    const double now = Time::timeAsDouble();
    const bool clipSounds = playing_ && (playingLoop_ || now < clipEnd_);
    return clipSounds || now < oneShotEnd_;
}

}  // namespace engine
