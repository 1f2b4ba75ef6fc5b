/*
 * Converts the two times of a craft order between text and numbers. Reading is strict and gives
 * nothing for a malformed or out-of-range text, so a caller has to handle that case; writing
 * formats whatever it is given without checking ranges.
 */
#include "state/WorkerTime.h"

#include <cmath>

#include "state/NumberText.h"

namespace {

// One field of the time of day: a whole number from 0 to `max`.
std::optional<int> Field(std::string_view text, int max) {
    // The empty optional is tested first, since the comparisons read the value.
    const std::optional<int> value = NumberText::ParseInt(text);
    if (!value || *value < 0 || *value > max) return std::nullopt;
    return value;
}

}  // namespace

std::optional<OrderTimeOfDay> WorkerTime::ReadTimerStart(std::string_view text) {
    const size_t first = text.find(':');
    if (first == std::string_view::npos) return std::nullopt;
    const size_t second = text.find(':', first + 1);
    // Exactly two colons are accepted, so "9:5" and "9:5:7:1" are both refused. For "9:5:7" the
    // colons are at 1 and 3, and the fields are "9", "5" and "7".
    if (second == std::string_view::npos || text.find(':', second + 1) != std::string_view::npos) return std::nullopt;
    const auto hour = Field(text.substr(0, first), 23);
    const auto minute = Field(text.substr(first + 1, second - first - 1), 59);
    const auto seconds = Field(text.substr(second + 1), 59);
    if (!hour || !minute || !seconds) return std::nullopt;
    return OrderTimeOfDay{*hour, *minute, *seconds};
}

std::optional<float> WorkerTime::ReadTimerAdd(std::string_view text) {
    const std::optional<float> value = NumberText::ParseFloat(text);
    // NaN needs the finiteness test, because it would pass both range comparisons. The upper limit
    // itself, 604800 seconds, is still accepted.
    if (!value || !std::isfinite(*value) || *value < 0 || *value > kMaxTimerAdd) return std::nullopt;
    return value;
}

std::string WorkerTime::WriteTimerStart(int hour, int minute, int second) {
    std::string out = NumberText::FormatInt(hour);
    out.append(":").append(NumberText::FormatInt(minute)).append(":").append(NumberText::FormatInt(second));
    return out;
}

std::string WorkerTime::WriteTimerAdd(float seconds) { return NumberText::FormatFixed(seconds, 1); }
