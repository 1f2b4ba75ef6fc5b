#pragma once

#include "engine/assets/AudioClip.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {

class AudioSource;

// One recorded start of a sound.
struct AudioPlay {
    Ref<AudioSource> source;  // none once the source is destroyed
    std::string objectName;   // the source's object at the time of the play
    AudioClipHandle clip;
    float volume = 1.0f;  // the source's volume, times the scale of a one-shot
    bool oneShot = false;
    bool loop = false;
    double time = 0.0;  // game time of the play
};

}  // namespace engine
