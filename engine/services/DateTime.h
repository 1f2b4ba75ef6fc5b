#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DateTimeKind { Utc, Local };

// A calendar instant to the millisecond, between 0001-01-01 and 9999-12-31. The value counts
// wall-clock milliseconds from 1970-01-01 00:00:00 of its own kind, so arithmetic on a local
// value is plain calendar arithmetic (no daylight-saving jumps), as the game expects.
class DateTime {
public:
    DateTime() = default;  // 1970-01-01 00:00:00 UTC

    static DateTime FromUnixMilliseconds(int64_t ms, DateTimeKind kind = DateTimeKind::Utc);
    // nullopt when a part is out of range (month 13, 30 February, hour 24, ...).
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, DateTimeKind kind = DateTimeKind::Utc);
    // The form "2026-01-02T03:04:05Z" (UTC). On bad text: nullopt and `error` says why.
    static std::optional<DateTime> ParseIso(std::string_view text, std::string& error);

    int Year() const;
    int Month() const;      // 1..12
    int Day() const;        // 1..31
    int Hour() const;       // 0..23
    int Minute() const;     // 0..59
    int Second() const;     // 0..59
    int Millisecond() const;
    int DayOfYear() const;  // 1..366
    int DayOfWeek() const;  // 0 Sunday .. 6 Saturday
    DateTimeKind Kind() const { return kind_; }
    int64_t UnixMilliseconds() const { return ms_; }

    // Results beyond the representable range stop at its ends.
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const;
    // this - earlier, in seconds.
    double SecondsSince(const DateTime& earlier) const;

    // The same instant on the process's local clock (TZ). A local value is returned as it is.
    DateTime ToLocalTime() const;

    // "2026-01-02T03:04:05Z" for UTC, without the "Z" for local values.
    std::string ToIso() const;

    // Instants compare by their counts alone, whatever their kind.
    friend bool operator==(const DateTime& a, const DateTime& b) { return a.ms_ == b.ms_; }
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) { return a.ms_ <=> b.ms_; }

private:
    DateTime(int64_t ms, DateTimeKind kind) : ms_(ms), kind_(kind) {}
    int64_t ms_ = 0;
    DateTimeKind kind_ = DateTimeKind::Utc;
};

}  // namespace engine
