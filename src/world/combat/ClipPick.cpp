/*
 * Draws a random index and turns it into a pointer into the caller's own list.
 */
#include "world/combat/ClipPick.h"

#include "engine/math/Random.h"

int PickIndex(int count, int first) {
    if (count <= 0) return -1;
    // No draw is needed here: count 3 with first 2 gives 2, count 1 with first 1 gives 0.
    if (first >= count - 1) return first < count ? first : 0;
    return engine::Random::Range(first, count);
}

const engine::AudioClipHandle* PickClip(const std::vector<engine::AudioClipHandle>& clips, int first) {
    const int index = PickIndex(static_cast<int>(clips.size()), first);
    return index < 0 ? nullptr : &clips[static_cast<size_t>(index)];
}
