#pragma once

#include "engine/assets/AssetTexts.h"

#include <cmath>
#include <memory>
#include <string>

namespace engine {

// A sound known by name, with its length in seconds (how long a play of it lasts).
struct AudioClip {
    static constexpr const char* kKind = kAudioClipKind;
    std::string name;
    float length = 0.0f;

    // Why the record is unusable, or nullptr.
    const char* Problem() const {
        return std::isfinite(length) && length >= 0.0f ? nullptr : "has a length that is not a number of seconds >= 0";
    }
};

using AudioClipHandle = std::shared_ptr<const AudioClip>;

}  // namespace engine
