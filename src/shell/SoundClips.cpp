/*
 * Fills ManagerSound's clip fields from two tables that pair a name with a pointer to the field
 * and a length. AssignSoundClips walks both tables, and RegisterNamedClip serves names that come
 * from content. Both go through FindOrAdd, so a name already in the registry yields the existing
 * clip and its length is left alone. A new clip field gets its clip only once it has a row here.
 */
#include "shell/SoundClips.h"

#include <array>
#include <string>

#include "shell/ManagerSound.h"

namespace {

struct SingleClip {
    std::string_view name;
    // A pointer to member names the field without needing an object; `sound.*entry.field` later
    // applies it to the given ManagerSound.
    ManagerSound::Clip ManagerSound::*field;
    float length;
};

struct ClipList {
    std::string_view name;
    ManagerSound::Clips ManagerSound::*field;
    // The number of clips in the list, which become numbered names from 0 to variants - 1.
    int variants;
    float length;
};

using S = ManagerSound;

// The size must equal the number of rows: an extra row does not compile, but a missing one leaves
// an entry with a null field pointer, which AssignSoundClips would then write through.
constexpr std::array<SingleClip, 26> kSingles{{
    {"authorizationAudioClip", &S::authorizationAudioClip, 95.0f},
    {"selectCharacterAudioClip", &S::selectCharacterAudioClip, 1.2f},
    {"questGiveAudioClip", &S::questGiveAudioClip, 1.5f},
    {"questTakeAudioClip", &S::questTakeAudioClip, 1.2f},
    {"interactiveNpcAudioClip", &S::interactiveNpcAudioClip, 0.8f},
    {"interactiveTakeLoot", &S::interactiveTakeLoot, 0.5f},
    {"swordOnAudio", &S::swordOnAudio, 0.6f},
    {"swordOffAudio", &S::swordOffAudio, 0.6f},
    {"CounterAttackFootKickAudio", &S::CounterAttackFootKickAudio, 0.4f},
    {"activeBottle", &S::activeBottle, 0.9f},
    {"activeArrow", &S::activeArrow, 0.4f},
    {"repairItem", &S::repairItem, 0.8f},
    {"repairItems", &S::repairItems, 1.2f},
    {"saleItem", &S::saleItem, 0.6f},
    {"saleItems", &S::saleItems, 0.9f},
    {"buttonSound", &S::buttonSound, 0.15f},
    {"loadItemInformation", &S::loadItemInformation, 0.2f},
    {"openInventory", &S::openInventory, 0.4f},
    {"openStorage", &S::openStorage, 0.6f},
    {"openVendor", &S::openVendor, 0.5f},
    {"openCraft", &S::openCraft, 0.5f},
    {"openBarman", &S::openBarman, 0.5f},
    {"moduleDeathSound", &S::moduleDeathSound, 2.5f},
    {"reviveSound", &S::reviveSound, 1.8f},
    {"achivementSound", &S::achivementSound, 1.6f},
    {"zeroSound", &S::zeroSound, 0.3f},
}};

// The size follows the same rule as kSingles. A list with one variant still gets a suffix, so
// "rollAudioList" registers "rollAudioList_0".
constexpr std::array<ClipList, 14> kLists{{
    {"fastAttackSwordAudioList", &S::fastAttackSwordAudioList, 2, 0.4f},
    {"slowAttackSwordAudioList", &S::slowAttackSwordAudioList, 2, 0.7f},
    {"supportWeaponAudioList", &S::supportWeaponAudioList, 1, 0.5f},
    {"lightArmorFootStepAudioList", &S::lightArmorFootStepAudioList, 2, 0.25f},
    {"heavyArmorFootStepAudioList", &S::heavyArmorFootStepAudioList, 2, 0.3f},
    {"specialAnnounceAudioList", &S::specialAnnounceAudioList, 1, 1.4f},
    {"blockAudioList", &S::blockAudioList, 2, 0.4f},
    {"fastAttackAudioList", &S::fastAttackAudioList, 1, 0.4f},
    {"slowAttackAudioList", &S::slowAttackAudioList, 1, 0.6f},
    {"swordLineAudioList", &S::swordLineAudioList, 1, 0.5f},
    {"rollAudioList", &S::rollAudioList, 1, 0.5f},
    {"deathAudioList", &S::deathAudioList, 1, 1.5f},
    {"bowAttackAudioList", &S::bowAttackAudioList, 1, 0.6f},
    {"boltHitAudioList", &S::boltHitAudioList, 1, 0.3f},
}};

// Used only when the name is new: asking for "buttonSound" after AssignSoundClips returns the clip
// of length 0.15, not 0.5.
constexpr float kNamedClipLength = 0.5f;

engine::AudioClipHandle FindOrAdd(engine::AssetRegistry& registry, std::string name, float length) {
    if (engine::AudioClipHandle known = registry.audioClips.Find(name)) return known;
    // The name is moved only here, after the lookup has finished with it.
    return registry.audioClips.Add({std::move(name), length});
}

}  // namespace

void AssignSoundClips(ManagerSound& sound, engine::AssetRegistry& registry) {
    for (const SingleClip& entry : kSingles) sound.*entry.field = FindOrAdd(registry, std::string(entry.name), entry.length);
    for (const ClipList& entry : kLists) {
        ManagerSound::Clips& list = sound.*entry.field;
        // Emptied first, so assigning to the same object again does not double the variants.
        list.clear();
        for (int i = 0; i < entry.variants; ++i)
            list.push_back(FindOrAdd(registry, std::string(entry.name) + "_" + std::to_string(i), entry.length));
    }
}

engine::AudioClipHandle RegisterNamedClip(std::string_view name, engine::AssetRegistry& registry) {
    // An empty name gives an empty handle and registers nothing.
    if (name.empty()) return {};
    return FindOrAdd(registry, std::string(name), kNamedClipLength);
}
