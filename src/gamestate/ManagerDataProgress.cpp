/*
 * Carries gameplay counters from the running session to the selected character and turns them into
 * achievements and play-time rewards. AddProgress touches the session list alone; SaveProgress
 * later folds that list into the character's own counters, zeroes the session counts and ends with
 * CheckAchivement, which therefore judges the new totals. MicroRewards stands apart from the
 * counters: it takes each of its calls as one second of play, so its caller has to keep that pace.
 */
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/Log.h"
#include "engine/storage/Prefs.h"
#include "state/AchiveData.h"
#include "state/AssetLookup.h"
#include "gamestate/ManagerData.h"
#include "state/SaturatingInt.h"
#include "ui/ManagerCanvas.h"

namespace {

// Seconds of play today after which the next reward is mailed, by the number already taken.
constexpr std::array<float, 4> kPlayTimeThresholds = {300, 900, 1800, 3600};

// Returns the first counter matching both type and id, or null. The list keeps ownership, so the
// pointer is good only while the entry stays in it.
Progress* FindCounter(std::vector<std::shared_ptr<Progress>>& counters, AchivementType type, int id) {
    for (const auto& counter : counters)
        if (counter && counter->achivementType == type && counter->id == id) return counter.get();
    return nullptr;
}

}  // namespace

void ManagerData::AddProgress(AchivementType _type, int _id, int _count) {
    if (Progress* counter = FindCounter(currentProgress, _type, _id)) {
        counter->count = SaturatingAdd(counter->count, _count);
        return;
    }
    auto counter = std::make_shared<Progress>();
    counter->achivementType = _type;
    counter->id = _id;
    counter->count = _count;
    currentProgress.push_back(std::move(counter));
}

void ManagerData::SaveProgress() {
    ManagerCanvas* canvas = ManagerCanvas::instance.get();
    // The coin counts on the canvas overwrite the character's wallet here, so a change made to the
    // wallet alone is lost at the next save. The size test protects the four fixed indexes below.
    if (selectedCharacter && canvas && canvas->Coins.size() >= 4) {
        selectedCharacter->coinBronze = canvas->Coins[0].Count;
        selectedCharacter->coinSilver = canvas->Coins[1].Count;
        selectedCharacter->coinGold = canvas->Coins[2].Count;
        selectedCharacter->coinRubies = canvas->Coins[3].Count;
    }

    // Saved with the spawn points later in the same tick.
    engine::Prefs::SetInt(std::string(GameStateTexts::kCurrentDay), currentDay);
    engine::Prefs::SetFloat(std::string(GameStateTexts::kCurrentDayPlayTime), currentDayPlayTime);
    engine::Prefs::SetInt(std::string(GameStateTexts::kCurrentDayRewardTake), currentDayRewardTake);

    // With no character selected the session counts are left unzeroed and wait for a later save.
    if (!selectedCharacter) return;
    for (const auto& session : currentProgress) {
        if (!session) continue;
        if (Progress* kept = FindCounter(selectedCharacter->progress, session->achivementType, session->id)) {
            kept->count = SaturatingAdd(kept->count, session->count);
        } else {
            // A copy, not the shared pointer: otherwise the reset below would also wipe the count
            // just given to the character.
            auto counter = std::make_shared<Progress>(*session);
            selectedCharacter->progress.push_back(std::move(counter));
        }
        // With 7 kept and 3 from the session, the character now has 10. Without this reset the
        // next save would add the same 3 again.
        session->count = 0;
    }
    CheckAchivement();
}

void ManagerData::CheckAchivement() {
    if (!selectedCharacter) return;
    // Every definition a counter meets, so that a higher tier listed after a lower one is granted too.
    std::vector<int> met;
    for (const auto& counter : selectedCharacter->progress) {
        if (!counter) continue;
        for (const AchiveDataRef& definition : allAchivements)
            if (definition && definition->achivementType == counter->achivementType &&
                definition->needId == counter->id && definition->needCount <= counter->count)
                met.push_back(definition->id);
    }

    auto& done = selectedCharacter->achivementDone;
    ManagerCanvas* canvas = ManagerCanvas::instance.get();
    for (int id : met) {
        // Ids are added to the done list inside this loop, so an id that was met twice is still
        // granted once.
        if (std::find(done.begin(), done.end(), id) != done.end()) continue;
        const AchiveData& granted = **std::find_if(allAchivements.begin(), allAchivements.end(),
                                                    [id](const AchiveDataRef& d) { return d && d->id == id; });
        if (canvas) canvas->StartRoutine(canvas->ShowAchivement(SpriteNamed(granted.icon), granted.nameRu));
        done.push_back(id);
    }
}

void ManagerData::MicroRewards() {
    currentDayPlayTime += 1;
    if (currentDayRewardTake < 0 || currentDayRewardTake >= static_cast<int>(kPlayTimeThresholds.size())) return;
    const size_t next = static_cast<size_t>(currentDayRewardTake);
    // The comparison is strict: with no reward taken yet, the first one falls due at 301, not at
    // 300.
    if (!(currentDayPlayTime > kPlayTimeThresholds[next])) return;
    if (selectedCharacter && selectedCharacter->inventoryMail && next < microRewards.size() && microRewards[next])
        selectedCharacter->inventoryMail->push_back(microRewards[next]);
    else
        engine::Log::Debug("no play-time reward {} to mail", next + 1);
    // The number moves on even when nothing could be mailed, so a missing reward does not hold up
    // the later ones.
    currentDayRewardTake += 1;
}
