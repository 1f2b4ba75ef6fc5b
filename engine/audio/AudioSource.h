#pragma once

#include "engine/assets/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

// Plays audio clips. A play lasts its clip's length of game time (a looping play lasts until
// Stop); every play is recorded in the AudioLog. A disabled source or one on an inactive object
// plays nothing, and disabling a source stops it.
class AudioSource final : public Component {
public:
    AudioClipHandle clip;
    bool loop = false;

    float volume() const { return volume_; }
    // Clamped to [0, 1]; a value that is not a number is refused.
    void SetVolume(float value);

    // Starts `clip` from the beginning (restarting it if it plays).
    void Play();
    // Plays `oneShot` once at volume() * `volumeScale`, alongside what the source plays.
    void PlayOneShot(const AudioClipHandle& oneShot, float volumeScale = 1.0f);
    // Stops the clip and any one-shots.
    void Stop();
    // A clip or one-shot still sounding.
    bool isPlaying() const;

    void OnDisable() override { Stop(); }

private:
    bool CanPlay(const AudioClipHandle& what, const char* call) const;

    float volume_ = 1.0f;
    bool playing_ = false;
    bool playingLoop_ = false;
    double clipEnd_ = 0.0;     // game time the clip ends (not looping)
    double oneShotEnd_ = 0.0;  // game time the last one-shot ends
};

}  // namespace engine
