/*
 * Picks a clip in two steps, the item's own sound and then the manager's plain one, and plays it
 * through the sound manager.
 */
#include "shell/ItemTakeSound.h"

#include "engine/assets/AssetRegistry.h"
#include "shell/ManagerSound.h"
#include "shell/SoundChannel.h"
#include "state/ItemData.h"

void PlayItemTakeSound(const ItemData* definition, bool orPlain) {
    ManagerSound* sound = ManagerSound::instance.get();
    if (!sound) return;
    ManagerSound::Clip clip;
    if (definition && !definition->takeSound.empty())
        clip = engine::AssetRegistry::Default().audioClips.Find(definition->takeSound);
    // Also reached when the item names a sound but the lookup yields no clip.
    if (!clip && orPlain) clip = sound->zeroSound;
    if (clip) sound->PlayEffect(clip, SoundChannel::kInterface);
}
