/*
 * Compares, sets and stores a six-field reward time. The two Fields overloads lay out a moment and
 * a character's fields in the same year-to-second order, so comparing and copying can go by
 * position. Changing the order in one alone would mix the fields up.
 */
#include "state/DailyRewardClock.h"

#include <array>
#include <cstddef>
#include <string>

#include "engine/storage/Prefs.h"
#include "state/Character.h"
#include "state/GameStateTexts.h"

namespace {

using CustomComponents::Character;

std::array<int, 6> Fields(const engine::DateTime& moment) {
    return {moment.Year(), moment.Month(), moment.Day(), moment.Hour(), moment.Minute(), moment.Second()};
}

std::array<int*, 6> Fields(Character& c) {
    return {&c.lastDailyRewardYear, &c.lastDailyRewardMonth,  &c.lastDailyRewardDay,
            &c.lastDailyRewardHour, &c.lastDailyRewardMinute, &c.lastDailyRewardSecond};
}

}  // namespace

bool DailyRewardClockPassed(const Character& c, const engine::DateTime& now) {
    const std::array<int, 6> clock{c.lastDailyRewardYear, c.lastDailyRewardMonth,  c.lastDailyRewardDay,
                                   c.lastDailyRewardHour, c.lastDailyRewardMinute, c.lastDailyRewardSecond};
    // The first differing field decides: 2024-05-01 00:00:00 is past 2024-04-30 23:59:59 because
    // month 5 > 4. Equal times give false, since the test is strict.
    return Fields(now) > clock;
}

void SetDailyRewardClock(Character& c, const engine::DateTime& moment) {
    const std::array<int, 6> fields = Fields(moment);
    const std::array<int*, 6> clock = Fields(c);
    for (std::size_t i = 0; i < fields.size(); ++i) *clock[i] = fields[i];
}

void StoreDailyRewardClock(const engine::DateTime& moment) {
    const std::array<int, 6> fields = Fields(moment);
    // The keys in kNextReward run year to second too, so index i names the same field in both
    // arrays.
    for (std::size_t i = 0; i < fields.size(); ++i)
        engine::Prefs::SetInt(std::string(GameStateTexts::kNextReward[i]), fields[i]);
}
