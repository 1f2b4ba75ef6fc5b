/*
 * Turns deaths and damage into counter increments on ProgressBook; the combatant's Death and
 * TakeDamage only forward to the two free functions. After adding a kill, RecordDeath reads the
 * any-kill counter from the selected character and may report its count to analytics. Without a
 * book nothing is added, yet the count is still looked up.
 */
#include "world/combat/GeneralBehavior.h"

#include <string>

#include "engine/services/Analytics.h"
#include "state/Character.h"
#include "state/Progress.h"
#include "state/UnitData.h"
#include "world/combat/CombatRecords.h"
#include "world/combat/CombatTexts.h"
#include "world/combat/ProgressBook.h"
#include "world/creatures/Options.h"
#include "world/player/PlayerSession.h"

namespace {

// Counter ids: the all-time counter of a kind, the player's deaths and the kills of any creature.
constexpr int kAllTime = 777;
constexpr int kSession = 0;
constexpr int kPlayerDeaths = 666;
constexpr int kAnyKill = 15000;

bool KillCountReported(int count) {
    // Counts up to 99 are all reported, later ones only at five marks: 99 and 150 are sent, 100
    // and 250 are not.
    if (count <= 99) return true;
    return count == 150 || count == 200 || count == 300 || count == 400 || count == 500;
}

}  // namespace

void RecordDeath(Options* options) {
    ProgressBook* book = ProgressBook::instance.get();
    if (!options) {
        if (book) book->AddProgress(AchivementType::Death, kPlayerDeaths, 1);
        return;
    }
    if (book) {
        // Bears, boars and creatures without a config raise only the any-kill counter. Another
        // creature with config id 12 raises both 12 and 15000.
        if (options->family != UnitFamily::Bear && options->family != UnitFamily::Boar && options->config)
            book->AddProgress(AchivementType::Kill, options->config->id, 1);
        book->AddProgress(AchivementType::Kill, kAnyKill, 1);
    }

    PlayerSession* session = PlayerSession::instance.get();
    const auto* character = session ? session->SelectedCharacter().get() : nullptr;
    if (!character) return;
    for (const auto& counter : character->progress) {
        if (!counter || counter->id != kAnyKill) continue;
        if (KillCountReported(counter->count))
            engine::Analytics::CustomEvent(std::string(CombatTexts::kKillsCountEvent) + std::to_string(counter->count));
        return;
    }
}

void RecordBlow(float incDamage) {
    ProgressBook* book = ProgressBook::instance.get();
    if (!book) return;
    // The cast drops the fraction: 7.9 adds 7, and 0.6 adds no damage but still counts as an
    // attack.
    const int dealt = static_cast<int>(incDamage);
    book->AddProgress(AchivementType::Damage, kAllTime, dealt);
    book->AddProgress(AchivementType::Damage, kSession, dealt);
    book->AddProgress(AchivementType::Attack, kAllTime, 1);
    book->AddProgress(AchivementType::Attack, kSession, 1);
}

void GeneralBehavior::Death(Options* options) { RecordDeath(options); }

void GeneralBehavior::TakeDamage(float incDamage, engine::GameObject*) { RecordBlow(incDamage); }
