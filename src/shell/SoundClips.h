#pragma once

#include <string_view>

#include "engine/assets/AssetRegistry.h"

class ManagerSound;

// The game's sound clips, known by the names of ManagerSound's fields (a list's variants as
// "blockAudioList_0", "blockAudioList_1", ...). Registers each in `registry` unless it holds that
// name already (a scene built again gets the same clips), and puts them in `sound`'s fields.
void AssignSoundClips(ManagerSound& sound, engine::AssetRegistry& registry = engine::AssetRegistry::Default());

// A clip that content names (an item's own take sound), registered with a default length when new.
engine::AudioClipHandle RegisterNamedClip(std::string_view name,
                                          engine::AssetRegistry& registry = engine::AssetRegistry::Default());
