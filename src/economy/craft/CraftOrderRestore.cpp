/*
 * Works out how much of a saved order is left from a start that has a time of day but no date. The
 * start is placed on today's date, and whole days are then dropped from the remainder.
 */
#include "economy/craft/CraftOrderRestore.h"

#include <cmath>

#include "economy/craft/CraftTexts.h"
#include "state/WorkerTime.h"

std::optional<RestoredBar> RestoredBarTimes(std::string_view timerStart, std::string_view timerAdd,
                                            const engine::DateTime& nowLocal) {
    const std::optional<OrderTimeOfDay> start = WorkerTime::ReadTimerStart(timerStart);
    const std::optional<float> length = WorkerTime::ReadTimerAdd(timerAdd);
    if (!start || !length) return std::nullopt;
    const std::optional<engine::DateTime> began =
        engine::DateTime::FromParts(nowLocal.Year(), nowLocal.Month(), nowLocal.Day(), start->hour, start->minute,
                                    start->second, engine::DateTimeKind::Local);
    if (!began) return std::nullopt;
    const engine::DateTime end = began->AddSeconds(*length);
    constexpr RestoredBar kDone{CraftTexts::kRestoredDoneSeconds, CraftTexts::kRestoredDoneSeconds};
    if (nowLocal > end) return kDone;
    constexpr long long kDay = 24 * 3600;
    const long long whole = static_cast<long long>(std::floor(end.SecondsSince(nowLocal)));
    // An hour-long order begun at 23:50 and read at 00:10 seems to start tonight and have 88800
    // seconds left; dropping 86400 gives the true 2400.
    const long long left = whole % kDay;
    // A bar at 0 would neither count down nor finish.
    if (left <= 0) return kDone;
    return RestoredBar{static_cast<float>(left), *length};
}
