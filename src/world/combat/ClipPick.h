#pragma once

#include <vector>

#include "engine/assets/AudioClip.h"

// Picks from a configured list, drawing the index uniformly from [first, count). A list too short
// for that range gives its first entry, and an empty list gives none, so a short list never
// indexes out of range.
const engine::AudioClipHandle* PickClip(const std::vector<engine::AudioClipHandle>& clips, int first);
// Index drawn uniformly from [first, count), with the same fall-backs (-1 for an empty list).
int PickIndex(int count, int first);
