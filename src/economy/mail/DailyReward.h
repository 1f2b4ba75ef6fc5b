#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/ConfigRefs.h"
#include "ui/DayRewardTile.h"

// One tile of the daily-reward strip: a day's reward, whether it can be claimed now and whether it
// was claimed.
class DailyReward : public engine::Component, public DayRewardTile {
public:
    DailyRewardDataRef rewardData;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> day, count;
    bool active = false;  // can be claimed now
    engine::Ref<engine::GameObject> takedRewardIcon;  // the claimed mark

    // Shows the day: its item's icon, its name (English or Russian; other languages keep the
    // template's) and count. The day can be claimed when it follows the highest day claimed and the
    // played character's next-claim time has passed; the claimed mark shows for a day already claimed.
    void Initialization(const DailyRewardDataRef& data) override;
    // The tile's button: a claimable day not claimed yet is recorded as claimed, its reward goes
    // straight into the wallet or the inventories (no room test), and the next claim becomes possible
    // a day from now, in the character and in the saved preferences at once. A day claimed before is
    // only marked; a tile that cannot be claimed ignores the press.
    void TakeReward();
};
