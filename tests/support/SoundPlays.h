#pragma once

#include <cstddef>
#include <string>

#include "engine/audio/AudioLog.h"

// How often `clip` was played on the effect channel named `channel` since the log was last cleared.
inline size_t PlaysOf(const engine::AudioClipHandle& clip, const std::string& channel = "channel0") {
    size_t n = 0;
    for (const auto& play : engine::AudioLog::plays()) n += play.clip == clip && play.objectName == channel;
    return n;
}
