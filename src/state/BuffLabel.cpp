/*
 * Splits the seconds left into text for the buff icon; BuffLabel filters ended, no-ads and
 * day-long buffs, then leaves the rest to BuffIconLabel.
 */
#include "state/BuffLabel.h"

#include <cmath>

#include "state/GameStateTexts.h"
#include "state/NumberText.h"

namespace {

constexpr float kSecondsPerDay = 86400;
constexpr float kSecondsPerMinute = 60;
constexpr float kPermanentBelow = -10;

}  // namespace

std::string BuffIconLabel(float duratation, int count) {
    if (duratation < kPermanentBelow) return NumberText::FormatInt(count);
    // Minutes are not wrapped into hours: 3725 s leave 5 s, and 3720 / 60 gives "62:5".
    const float seconds = std::fmod(duratation, kSecondsPerMinute);
    const float minutes = (duratation - seconds) / kSecondsPerMinute;
    return NumberText::FormatFloat(minutes) + ":" + NumberText::FormatFloat(seconds);
}

std::optional<std::string> BuffLabel(float left, int count, bool noAds) {
    if (left == 0 || (left < 0 && left > kPermanentBelow)) return std::nullopt;
    if (left >= kPermanentBelow) {
        if (noAds) return std::string(GameStateTexts::kBuffVip);
        // Dropping the remainder first makes the quotient whole: 200000 s become 172800, so 2.
        const float days = (left - std::fmod(left, kSecondsPerDay)) / kSecondsPerDay;
        if (days > 0) return NumberText::FormatFloat(days) + std::string(GameStateTexts::kBuffDays);
    }
    return BuffIconLabel(left, count);
}
