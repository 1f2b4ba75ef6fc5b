/*
 * Fills one tile from its reward definition and, on a press, records the day and hands out its
 * reward. Initialization settles `active` from the order of the days and the claim clock, and
 * TakeReward relies on that flag instead of testing the clock again. Both look up the played
 * character afresh, so a tile keeps no character of its own.
 */
#include "economy/mail/DailyReward.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/mail/CountLabel.h"
#include "engine/services/Clock.h"
#include "engine/storage/Prefs.h"
#include "state/AssetLookup.h"
#include "state/Character.h"
#include "state/DailyRewardClock.h"
#include "state/DailyRewardData.h"
#include "state/Item.h"
#include "state/ItemData.h"
#include "ui/MenuState.h"
#include "ui/PlayersLanguage.h"
#include "ui/WorldScreensState.h"
#include "world/player/LocalPlayerData.h"

namespace {

using CustomComponents::Character;

std::shared_ptr<Character> Played() {
    MenuState* menu = MenuState::instance.get();
    return menu ? menu->SelectedCharacter() : nullptr;
}

bool Claimed(const Character& character, int day) {
    const std::vector<int>& done = character.dailyRewardDone;
    return std::find(done.begin(), done.end(), day) != done.end();
}

}  // namespace

void DailyReward::Initialization(const DailyRewardDataRef& data) {
    // Kept even when null: TakeReward then ignores the press, whatever `active` still holds from
    // an earlier day.
    rewardData = data;
    if (!data) return;
    const ItemData* item = data->item.get();
    if (engine::Image* image = icon.get()) image->sprite = item ? SpriteNamed(item->prefabItemIcon2D) : nullptr;
    if (engine::Text* text = day.get())
        if (const std::optional<std::string_view> name = InPlayersLanguage(data->nameEn, data->nameRu))
            text->text = std::string(*name);
    if (engine::Text* text = count.get())
        text->text = CountLabel(data->count);

    const std::shared_ptr<Character> character = Played();
    WorldScreensState* state = WorldScreensState::instance.get();
    // Only the day right after the last one done can open: with day 3 done, id 4 passes, ids 3 and
    // 5 do not. The sum is 64 bits wide so that adding 1 cannot overflow an int.
    active = character && state && data->id == static_cast<long long>(state->LastDayDailyRewardDone()) + 1 &&
             DailyRewardClockPassed(*character, engine::Clock::UtcNow());
    if (engine::GameObject* mark = takedRewardIcon.get()) mark->SetActive(character && Claimed(*character, data->id));
}

void DailyReward::TakeReward() {
    if (!active || !rewardData) return;
    const std::shared_ptr<Character> character = Played();
    LocalPlayerData* live = LocalPlayerData::instance.get();
    if (!character || !live) return;  // nobody to give it to: the day stays claimable

    // `active` dates from when the tile was filled, so the list is asked again; a day found there
    // gives nothing and leaves the clock alone.
    if (!Claimed(*character, rewardData->id)) {
        character->dailyRewardDone.push_back(rewardData->id);
        if (rewardData->item) {
            Item reward(rewardData->item, rewardData->count);
            live->AddNewLoot(reward, true);
        }
        // One instant goes to both the character and the preferences, so the two agree. It counts
        // from the press: a claim at 18:00 UTC opens the next at 18:00 a day later.
        const engine::DateTime next = engine::Clock::UtcNow().AddDays(1);
        SetDailyRewardClock(*character, next);
        StoreDailyRewardClock(next);
        engine::Prefs::Save();
    }
    active = false;
    if (engine::GameObject* mark = takedRewardIcon.get()) mark->SetActive(true);
}
