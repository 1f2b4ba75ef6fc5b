/*
 * Keeps the player's target up to date and carries blows in both directions. Creatures in aiList
 * compete for the target in Update by distance to the player's model, unless SwapTarget has set
 * controlSwapAi, which suspends that contest. The target itself is stored on LocalPlayerMovement,
 * so without a player there is none to read or set. AddObjectToDamageLine reads the player's
 * attack flags and the selected character's figures, passes the damage to the creature's
 * behaviour, then adds blood and sound; AiInflictDamageOnPlayer goes the other way.
 */
#include "world/combat/BattleManager.h"

#include <algorithm>

#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/services/Log.h"
#include "itemcells/RepairSingleAnimation.h"
#include "shell/ManagerSound.h"
#include "shell/SoundChannel.h"
#include "state/Character.h"
#include "state/UnitData.h"
#include "world/combat/ClipPick.h"
#include "world/creatures/Options.h"
#include "world/player/LocalPlayerMovement.h"
#include "world/player/PlayerSession.h"

namespace {

// Blood effect numbers of the damage line.
constexpr int kBloodCriticalFast = 0;
constexpr int kBloodFast = 1;  // 1 or 2
constexpr int kBloodSlow = 3;  // 3 or 4
constexpr int kBloodCriticalSlow = 5;
constexpr float kSlowFactor = 2.0f;
constexpr float kShotFactor = 0.2f;

Options* OptionsOf(engine::GameObject* object) { return object ? object->GetComponent<Options>() : nullptr; }

void ShowMarker(Options* options, bool shown) {
    if (!options) return;
    if (engine::GameObject* marker = options->selectSprite.get()) marker->SetActive(shown);
}

void PlayHit(const std::vector<engine::AudioClipHandle>& clips, bool critical) {
    ManagerSound* sound = ManagerSound::instance.get();
    if (!sound) return;
    // A critical blow takes the first clip, other blows draw from the second onward: with four
    // clips, index 1 to 3. A list of one clip serves both, because PickClip falls back to index 0.
    const engine::AudioClipHandle* clip = critical ? (clips.empty() ? nullptr : &clips.front()) : PickClip(clips, 1);
    if (clip) sound->PlayEffect(*clip, SoundChannel::kHits);
}

}  // namespace

// Other components reach combat through this reference, so their code does nothing with it until
// this has run.
void BattleManager::Awake() { instance = this; }

engine::GameObject* BattleManager::Target() const {
    LocalPlayerMovement* player = LocalPlayerMovement::instance.get();
    return player ? player->atargetObj.get() : nullptr;
}

void BattleManager::SetTarget(engine::GameObject* target) const {
    if (LocalPlayerMovement* player = LocalPlayerMovement::instance.get()) player->atargetObj = target;
}

void BattleManager::Update() {
    if (RepairSingleAnimation* overlay = selectedArrow.slot.get()) overlay->ActiveAnimation();

    engine::GameObject* target = Target();
    if (Options* options = OptionsOf(target); options && options->isDead) {
        // Runs before the nearest-target pass, so the dead creature cannot be chosen again from
        // the list. It also runs under manual targeting, and clearing controlSwapAi below brings
        // the automatic choice back in this same frame.
        std::erase_if(aiList, [target](const engine::Ref<engine::GameObject>& entry) { return entry == target; });
        controlSwapAi = false;
    }
    if (controlSwapAi) return;

    LocalPlayerMovement* player = LocalPlayerMovement::instance.get();
    engine::GameObject* model = player ? player->skin.get() : nullptr;
    if (!model) return;
    const engine::Vector3 from = model->transform()->position();
    for (const auto& handle : aiList) {
        engine::GameObject* entry = handle.get();
        if (!entry || !OptionsOf(entry)) continue;
        // Read again for each entry, because an earlier round may have changed it. With no target
        // and entries at distances 6, 4 and 5, the first is taken, the second replaces it and the
        // third is passed over.
        engine::GameObject* current = Target();
        if (!current) {
            SetTarget(entry);
            continue;
        }
        const float near = engine::Vector3::Distance(entry->transform()->position(), from);
        // The strict comparison keeps the current target on a tie, and also when the entry is the
        // target itself.
        if (near < engine::Vector3::Distance(current->transform()->position(), from)) {
            // The old marker goes off before the new one comes on, so the two creatures do not
            // both stay marked.
            ShowMarker(OptionsOf(current), false);
            SetTarget(entry);
            ShowMarker(OptionsOf(entry), true);
        }
    }
}

void BattleManager::AddObjectToDamageLine(engine::GameObject* Addition) {
    Options* options = OptionsOf(Addition);
    if (!options) {
        engine::Log::Debug("damage line: the object hit carries no creature state");
        return;
    }
    PlayerSession* session = PlayerSession::instance.get();
    const CustomComponents::Character* character = session ? session->SelectedCharacter().get() : nullptr;
    LocalPlayerMovement* player = LocalPlayerMovement::instance.get();
    if (!character || !player) return;

    // Compared with criticalChance on a scale of 0 to 100: a chance of 25 makes about a quarter of
    // the blows critical.
    const float roll = engine::Random::Range(0.0f, 100.0f);
    float base = engine::Random::Range(character->minDmg, character->maxDmg);
    engine::GameObject* who = player->skin.get();
    IEnemyBehaviour* creature = options->ai.get();

    enum class Kind { Fast, Slow, Shot, None };
    // Taken from the player's flags at the moment of contact, which for a bolt is its arrival and
    // not the shot. If several are set, fast wins over slow and slow over shot; with none set the
    // blow is dropped.
    const Kind kind = player->fastAttack ? Kind::Fast : player->slowAttack ? Kind::Slow : player->shoot ? Kind::Shot : Kind::None;
    if (kind == Kind::None) return;
    const float factor = kind == Kind::Slow ? kSlowFactor : kind == Kind::Shot ? kShotFactor : 1.0f;

    // A blocked blow is still passed on with its kind's factor, but without the critical
    // multiplier, and it leaves before blood and sound.
    if (options->isBlock) {
        // What a blocked blow does to the attacker is the blocking species' business.
        if (creature) creature->TakeDamage(base * factor, who);
        return;
    }

    const bool critical = roll <= character->criticalChance;
    if (critical) base *= character->criticalMultipleer;
    // For a base of 10 and a critical multiplier of 1.5, a slow critical blow deals 10 * 1.5 * 2 =
    // 30, while an ordinary shot deals 10 * 0.2 = 2.
    if (creature) creature->TakeDamage(base * factor, who);
    // Arrow shows its own blood and plays its own sound on landing, so a shot needs neither from
    // here.
    if (kind == Kind::Shot) return;

    const engine::Vector3 at = Addition->transform()->position();
    ManagerSound* sound = ManagerSound::instance.get();
    if (kind == Kind::Fast) {
        // The upper bound is exclusive, so Range(1, 3) gives effect 1 or 2.
        SpamBlood(critical ? kBloodCriticalFast : engine::Random::Range(kBloodFast, kBloodFast + 2), at);
        if (sound) PlayHit(sound->fastAttackAudioList, critical);
    } else {
        SpamBlood(critical ? kBloodCriticalSlow : engine::Random::Range(kBloodSlow, kBloodSlow + 2), at);
        if (sound) PlayHit(sound->slowAttackAudioList, critical);
    }
}

void BattleManager::SwapTarget() {
    if (aiList.empty()) return;
    // Holds off the nearest-target pass, which would otherwise replace the chosen creature as soon
    // as another one is closer.
    controlSwapAi = true;
    // Destroyed entries and objects without creature state are passed over; with none left nothing
    // changes.
    const int count = static_cast<int>(aiList.size());
    engine::GameObject* next = nullptr;
    for (int step = 0; step < count && !next; ++step) {
        // Steps to the next index and wraps to 0 at the end: with three entries, 2 goes to 0. An
        // index left over from a longer list also restarts at 0, so the access below stays in
        // range and `count` steps try each entry once.
        controlSwapNum = controlSwapNum + 1 >= count || controlSwapNum + 1 < 0 ? 0 : controlSwapNum + 1;
        engine::GameObject* entry = aiList[static_cast<size_t>(controlSwapNum)].get();
        if (OptionsOf(entry)) next = entry;
    }
    if (!next) return;
    if (engine::GameObject* current = Target()) ShowMarker(OptionsOf(current), false);
    SetTarget(next);
    ShowMarker(OptionsOf(next), true);
}

void BattleManager::SpamBlood(int num, engine::Vector3 pos) {
    // The range is tested before the element is read, so a number beyond the configured list is
    // logged and not indexed.
    if (num < 0 || num >= static_cast<int>(bloodEffects.size()) || !bloodEffects[static_cast<size_t>(num)]) {
        engine::Log::Debug("blood effect {} is not configured", num);
        return;
    }
    const float a = static_cast<float>(engine::Random::Range(-180, 180));
    const float b = static_cast<float>(engine::Random::Range(-180, 100));
    const float c = static_cast<float>(engine::Random::Range(-180, 180));
    engine::Instantiate(bloodEffects[static_cast<size_t>(num)], nullptr, pos + engine::Vector3(0, 0.5f, 0),
                        engine::Quaternion::Euler(a, b, c));
}

void BattleManager::SpamBlood(int num, engine::Transform* _parent) {
    if (!_parent || num < 0 || num >= static_cast<int>(bloodEffects.size()) || !bloodEffects[static_cast<size_t>(num)]) {
        engine::Log::Debug("blood effect {} is not configured or has no parent", num);
        return;
    }
    engine::Instantiate(bloodEffects[static_cast<size_t>(num)], _parent, _parent->position(), _parent->rotation());
}

void BattleManager::CounterAttack(engine::GameObject* target) {
    Options* options = OptionsOf(target);
    if (!options) return;
    if (IEnemyBehaviour* creature = options->ai.get()) creature->TakeStun();
}

void BattleManager::AiInflictDamageOnPlayer(engine::GameObject* player, const UnitDataRef& _data, engine::GameObject* _unit) {
    (void)player;
    if (!_data) return;
    // The damage goes to the local player's instance, whichever object was touched.
    if (LocalPlayerMovement* local = LocalPlayerMovement::instance.get()) local->TakeDamage(_data->attack, _unit);
}
