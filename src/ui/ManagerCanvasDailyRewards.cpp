#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Instantiate.h"
#include "ui/DayRewardTile.h"
#include "ui/ManagerCanvas.h"
#include "ui/MenuState.h"
#include "ui/PlayersLanguage.h"
#include "ui/WorldScreensState.h"
#include "ui/WorldScreensTexts.h"

void ManagerCanvas::LoadDailyRewards() {
    WorldScreensState* state = WorldScreensState::instance.get();
    if (!state) return;
    MenuState* data = MenuState::instance.get();
    if (const std::shared_ptr<CustomComponents::Character> character = data ? data->SelectedCharacter() : nullptr) {
        int& last = state->LastDayDailyRewardDone();
        for (const int day : character->dailyRewardDone)
            if (day >= last) last = day;
    }

    engine::Transform* parent = parentDayReward.get();
    for (const DailyRewardDataRef& day : state->DailyRewards30Days()) {
        engine::GameObject* tile = parent ? engine::Instantiate(prefabDayReward, parent) : nullptr;
        if (!tile) continue;
        if (auto* shown = tile->GetComponent<DayRewardTile>()) shown->Initialization(day);
        state->AllPrefabsDayReward().emplace_back(tile);
    }

    if (engine::Text* title = dailyRewardsText.get())
        if (const std::optional<std::string_view> text =
                InPlayersLanguage(WorldScreensTexts::kDailyRewardsEn, WorldScreensTexts::kDailyRewardsRu))
            title->text = std::string(*text);
}
