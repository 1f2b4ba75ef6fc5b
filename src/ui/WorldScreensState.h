#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "state/ConfigRefs.h"

class QuestInfo;

// What the map screen and the daily-reward strip read and write of the game state: the map's quest
// rows and the days of the strip with the tiles made of them. The game-state manager implements it
// and sets `instance` with its own; none without one.
class WorldScreensState {
public:
    static inline engine::Ref<WorldScreensState> instance;

    virtual ~WorldScreensState() = default;

    // One row per active quest under the rows' parent.
    virtual void LoadQuestInfos() = 0;
    virtual engine::Transform* QuestInfosParent() const = 0;
    virtual std::vector<engine::Ref<QuestInfo>>& QuestInfos() = 0;

    // The highest day of the strip claimed so far.
    virtual int& LastDayDailyRewardDone() = 0;
    virtual const std::vector<DailyRewardDataRef>& DailyRewards30Days() const = 0;
    virtual std::vector<engine::Ref<engine::GameObject>>& AllPrefabsDayReward() = 0;
};
