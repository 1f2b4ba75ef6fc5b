#pragma once

#include "engine/audio/AudioPlay.h"

#include <vector>

namespace engine {

// Every sound started in this process, in order (what a headless run "hears"). Tests read and
// clear it. Main thread only.
class AudioLog {
public:
    static const std::vector<AudioPlay>& plays();
    static void Record(AudioPlay play);
    static void Clear();
};

}  // namespace engine
