#pragma once

#include "engine/core/Component.h"

namespace engine {

// An effect that emits particles between Play and Stop. Headless there are no particles, so a
// stopped system has none left: it is neither emitting nor playing.
class ParticleSystem final : public Component {
public:
    void Play() { playing_ = true; }
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_; }

private:
    bool playing_ = false;
};

}  // namespace engine
