#pragma once

#include "engine/services/DateTime.h"

namespace CustomComponents {
struct Character;
}  // namespace CustomComponents

// The character's daily-reward clock: six UTC fields, year to second, holding the moment after which
// the next day of the strip may be claimed.

// `now`, cut to whole seconds, is later than the clock, the fields compared from the year down (a
// stored clock is taken as it is, even with a field out of its calendar range).
bool DailyRewardClockPassed(const CustomComponents::Character& character, const engine::DateTime& now);
// Sets the six fields to `moment`, cut to whole seconds.
void SetDailyRewardClock(CustomComponents::Character& character, const engine::DateTime& moment);
// Writes `moment` into the six preferences of the local save; saving is the caller's.
void StoreDailyRewardClock(const engine::DateTime& moment);
