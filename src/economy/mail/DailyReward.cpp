#include "economy/mail/DailyReward.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "economy/mail/CountLabel.h"
#include "engine/services/Clock.h"
#include "state/AssetLookup.h"
#include "state/DailyRewardData.h"
#include "state/ItemData.h"
#include "ui/MenuState.h"
#include "ui/PlayersLanguage.h"
#include "ui/WorldScreensState.h"

namespace {

using CustomComponents::Character;

// The current UTC time is later than the character's next-claim time, the two compared field by
// field from the year down to the second.
bool NextClaimPassed(const Character& character) {
    const engine::DateTime now = engine::Clock::UtcNow();
    const std::array<int, 6> current{now.Year(), now.Month(), now.Day(), now.Hour(), now.Minute(), now.Second()};
    const std::array<int, 6> next{character.lastDailyRewardYear, character.lastDailyRewardMonth,
                                  character.lastDailyRewardDay,  character.lastDailyRewardHour,
                                  character.lastDailyRewardMinute, character.lastDailyRewardSecond};
    return current > next;
}

}  // namespace

void DailyReward::Initialization(const DailyRewardDataRef& data) {
    rewardData = data;
    if (!data) return;
    const ItemData* item = data->item.get();
    if (engine::Image* image = icon.get()) image->sprite = item ? SpriteNamed(item->prefabItemIcon2D) : nullptr;
    if (engine::Text* text = day.get())
        if (const std::optional<std::string_view> name = InPlayersLanguage(data->nameEn, data->nameRu))
            text->text = std::string(*name);
    if (engine::Text* text = count.get())
        text->text = CountLabel(data->count);

    MenuState* menu = MenuState::instance.get();
    const Character* character = menu ? menu->SelectedCharacter().get() : nullptr;
    WorldScreensState* state = WorldScreensState::instance.get();
    active = character && state && data->id == static_cast<long long>(state->LastDayDailyRewardDone()) + 1 &&
             NextClaimPassed(*character);
    const bool claimed = character && std::find(character->dailyRewardDone.begin(), character->dailyRewardDone.end(),
                                                data->id) != character->dailyRewardDone.end();
    if (engine::GameObject* mark = takedRewardIcon.get()) mark->SetActive(claimed);
}
