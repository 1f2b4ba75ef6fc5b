/*
 * Represents an instant as one count of milliseconds since 1970-01-01 and derives the calendar
 * fields from it on demand. The count stays within years 1 to 9999: FromParts refuses parts
 * outside them, the other paths clamp. A Local value has its zone offset already added to the
 * count, so the same field arithmetic serves both kinds, but SecondsSince between a Utc and a
 * Local value includes that offset.
 */
#include "engine/services/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {

namespace {
using namespace std::chrono;

constexpr int64_t kMsPerDay = 86'400'000;

constexpr int64_t DaysFromCivil(int year, int month, int day) {
    return sys_days{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                    std::chrono::day{static_cast<unsigned>(day)}}
        .time_since_epoch()
        .count();
}

constexpr int64_t kMinMs = DaysFromCivil(1, 1, 1) * kMsPerDay;
// The last millisecond of 9999-12-31: the start of the following day, minus one.
constexpr int64_t kMaxMs = (DaysFromCivil(9999, 12, 31) + 1) * kMsPerDay - 1;

// Rounds down where plain division truncates towards zero, so times before 1970 land on the right
// day: -1 ms gives day -1, not 0.
constexpr int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

int64_t Clamp(int64_t ms) { return ms < kMinMs ? kMinMs : (ms > kMaxMs ? kMaxMs : ms); }

year_month_day CivilOf(int64_t ms) { return year_month_day{sys_days{days{FloorDiv(ms, kMsPerDay)}}}; }

// Never negative: -1 ms is in day -1, which leaves 86'399'999, or 23:59:59.999.
int64_t MsOfDay(int64_t ms) { return ms - FloorDiv(ms, kMsPerDay) * kMsPerDay; }

// Reads exactly `width` digits at `pos`.
bool Digits(std::string_view text, size_t pos, size_t width, int& out) {
    if (pos + width > text.size()) return false;
    int v = 0;
    for (size_t i = pos; i < pos + width; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        v = v * 10 + (text[i] - '0');
    }
    // Written only once all digits have passed.
    out = v;
    return true;
}
}  // namespace

DateTime DateTime::FromUnixMilliseconds(int64_t ms, DateTimeKind kind) { return DateTime(Clamp(ms), kind); }

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            DateTimeKind kind) {
    // Ranges are checked before the casts below, since chrono's month and day types cannot hold
    // arbitrary ints.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    year_month_day ymd{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                       std::chrono::day{static_cast<unsigned>(day)}};
    // Catches days the month lacks, such as 30 April or 29 February 2023.
    if (!ymd.ok()) return std::nullopt;
    int64_t ms = DaysFromCivil(year, month, day) * kMsPerDay + ((hour * 60 + minute) * 60 + second) * 1000LL;
    return DateTime(ms, kind);
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text, std::string& error) {
    const std::string expected = "expected a UTC time as YYYY-MM-DDTHH:MM:SSZ, got \"" + std::string(text) + "\"";
    int y, mo, d, h, mi, s;
    // The length test comes first and makes the fixed indexes valid. Fractions of a second and
    // offsets such as +00:00 are rejected.
    if (text.size() != 20 || !Digits(text, 0, 4, y) || text[4] != '-' || !Digits(text, 5, 2, mo) ||
        text[7] != '-' || !Digits(text, 8, 2, d) || text[10] != 'T' || !Digits(text, 11, 2, h) ||
        text[13] != ':' || !Digits(text, 14, 2, mi) || text[16] != ':' || !Digits(text, 17, 2, s) ||
        text[19] != 'Z') {
        error = expected;
        return std::nullopt;
    }
    auto value = FromParts(y, mo, d, h, mi, s, DateTimeKind::Utc);
    if (!value) {
        error = "no such date or time: \"" + std::string(text) + "\"";
        return std::nullopt;
    }
    error.clear();
    return value;
}

int DateTime::Year() const { return static_cast<int>(CivilOf(ms_).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CivilOf(ms_).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CivilOf(ms_).day())); }
int DateTime::Hour() const { return static_cast<int>(MsOfDay(ms_) / 3'600'000); }
int DateTime::Minute() const { return static_cast<int>(MsOfDay(ms_) / 60'000 % 60); }
int DateTime::Second() const { return static_cast<int>(MsOfDay(ms_) / 1000 % 60); }
int DateTime::Millisecond() const { return static_cast<int>(MsOfDay(ms_) % 1000); }

int DateTime::DayOfYear() const {
    int64_t day = FloorDiv(ms_, kMsPerDay);
    return static_cast<int>(day - DaysFromCivil(Year(), 1, 1) + 1);
}

int DateTime::DayOfWeek() const {
    // c_encoding counts from Sunday as 0, so 1970-01-01, a Thursday, gives 4.
    return static_cast<int>(weekday{sys_days{days{FloorDiv(ms_, kMsPerDay)}}}.c_encoding());
}

DateTime DateTime::AddSeconds(double seconds) const {
    double target = static_cast<double>(ms_) + seconds * 1000.0;
    // NaN would fail both limit tests below and reach llround, which has no meaningful result for
    // it.
    if (std::isnan(target)) return *this;
    // Limits are tested before rounding, so infinities and huge steps saturate instead of
    // overflowing llround.
    if (target <= static_cast<double>(kMinMs)) return DateTime(kMinMs, kind_);
    if (target >= static_cast<double>(kMaxMs)) return DateTime(kMaxMs, kind_);
    return DateTime(std::llround(target), kind_);
}

// A day is a fixed 86400 seconds, so a Local value gets no daylight saving adjustment.
DateTime DateTime::AddDays(double days) const { return AddSeconds(days * 86400.0); }

double DateTime::SecondsSince(const DateTime& earlier) const {
    return static_cast<double>(ms_ - earlier.ms_) / 1000.0;
}

DateTime DateTime::ToLocalTime() const {
    // Converting again would add the offset twice.
    if (kind_ == DateTimeKind::Local) return *this;
    // localtime_r need not look at TZ itself; this picks up a changed zone.
    tzset();
    time_t secs = static_cast<time_t>(FloorDiv(ms_, 1000));
    tm local{};
    // Seconds east of UTC: two hours ahead gives 7200, so 7'200'000 ms are added. A failed
    // conversion counts as offset 0.
    long offset = localtime_r(&secs, &local) ? local.tm_gmtoff : 0;
    return DateTime(Clamp(ms_ + offset * 1000LL), DateTimeKind::Local);
}

std::string DateTime::ToIso() const {
    char buf[32];
    // Milliseconds are dropped, not rounded. Local output has no Z, so ParseIso does not accept
    // it.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d%s", Year(), Month(), Day(), Hour(), Minute(),
                  Second(), kind_ == DateTimeKind::Utc ? "Z" : "");
    return buf;
}

}  // namespace engine
