/*
 * Rebuilds the strip of daily reward tiles from the shared state: it first raises the last
 * completed day from the selected character's record, then replaces the old tiles with one per
 * listed day, and finally sets the title.
 */
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/Instantiate.h"
#include "state/DailyRewardData.h"
#include "state/NumberText.h"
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
        // A reference, so the loop updates the shared state itself. The value can only rise: from
        // 3, the done days 1, 5 and 4 leave it at 5.
        int& last = state->LastDayDailyRewardDone();
        for (const int day : character->dailyRewardDone)
            if (day >= last) last = day;
    }

    // The strip is built anew each time: the tiles of the last build decided their state then.
    std::vector<engine::Ref<engine::GameObject>>& tiles = state->AllPrefabsDayReward();
    // The objects are destroyed before the list is cleared, because the list holds the references
    // used to reach them.
    for (const engine::Ref<engine::GameObject>& tile : tiles) engine::Destroy(tile.get());
    tiles.clear();

    engine::Transform* parent = parentDayReward.get();
    for (const DailyRewardDataRef& day : state->DailyRewards30Days()) {
        // Without a parent or a created tile the day is skipped, so the list holds just the tiles
        // that the next rebuild must destroy.
        engine::GameObject* tile = parent ? engine::Instantiate(prefabDayReward, parent) : nullptr;
        if (!tile) continue;
        // Named after its day ("dayReward7"), so that each tile can be told from the others.
        if (day) NumberText::AppendInt(tile->name, day->id);
        if (auto* shown = tile->GetComponent<DayRewardTile>()) shown->Initialization(day);
        tiles.emplace_back(tile);
    }

    // In a language other than English or Russian the title keeps its text.
    if (engine::Text* title = dailyRewardsText.get())
        if (const std::optional<std::string_view> text =
                InPlayersLanguage(WorldScreensTexts::kDailyRewardsEn, WorldScreensTexts::kDailyRewardsRu))
            title->text = std::string(*text);
}
