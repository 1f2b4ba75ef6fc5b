#pragma once

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

// One sound channel: an engine source and the clip last started on it. A new clip stops the one
// playing and starts from the beginning.
struct AudioChannel {
    engine::Ref<engine::AudioSource> source;
    engine::AudioClipHandle clip;
    float volume = 0.3f;  // for effects started without a volume of their own
    float pitch = 0.5f;   // kept with the channel, never applied

    // With sound on (ManagerSettings.globalSound) and a clip: remembers it, puts it on the
    // source at the channel's volume and restarts the source. Otherwise nothing.
    void SetNewClipStart(const engine::AudioClipHandle& value);
    // The same at `vol`; the channel's own volume stays.
    void SetNewClipStart(const engine::AudioClipHandle& value, float vol);
};
