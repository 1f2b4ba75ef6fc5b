#pragma once

#include "state/ConfigRefs.h"

// A tile of the daily-reward strip as the strip fills it: the tile's own component (the economy's)
// shows the day and decides whether it can be claimed now.
class DayRewardTile {
public:
    virtual ~DayRewardTile() = default;

    virtual void Initialization(const DailyRewardDataRef& data) = 0;
};
