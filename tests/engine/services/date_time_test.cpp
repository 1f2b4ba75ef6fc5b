/*
 * Checks the calendar type: reading and writing its one text form, building from parts, arithmetic
 * and limits. Values run from year 1 to year 9999 and resolve at least milliseconds. Bad text or
 * parts give an empty result, while arithmetic that leaves the range stops at its ends. Many tests
 * build their values through a helper that parses text, so a broken parser shows up in them too.
 */
#include <gtest/gtest.h>

#include "engine/services/DateTime.h"

#include <cstdint>
#include <limits>

using namespace engine;

namespace {
DateTime Utc(const char* iso) {
    std::string error;
    auto t = DateTime::ParseIso(iso, error);
    // Reports the failure but returns a default value, so the remaining checks of the test still
    // run.
    if (!t) ADD_FAILURE() << error;
    return t.value_or(DateTime{});
}
}  // namespace

// Days of the year count from 1, and days of the week from 0 for Sunday to 6 for Saturday.
struct Fields {
    const char* iso;
    int year, month, day, hour, minute, second, dayOfYear, dayOfWeek;
};

TEST(DateTime, ParsesTheIsoFormIntoEveryField) {
    // The rows cover leap years, both ends of the range and the time around 1970. One second
    // before 1970 is a negative count and has to round down to land on 23:59:59 of the day before.
    // For 2000-03-01 the day is 31 + 29 + 1 = 61, because 2000 is a leap year.
    const Fields cases[] = {
        {"2026-01-02T03:04:05Z", 2026, 1, 2, 3, 4, 5, 2, 5},     // a Friday
        {"2024-02-29T23:59:59Z", 2024, 2, 29, 23, 59, 59, 60, 4},
        {"2024-12-31T00:00:00Z", 2024, 12, 31, 0, 0, 0, 366, 2},
        {"2023-12-31T12:00:00Z", 2023, 12, 31, 12, 0, 0, 365, 0},  // a Sunday
        {"1970-01-01T00:00:00Z", 1970, 1, 1, 0, 0, 0, 1, 4},
        {"1969-12-31T23:59:59Z", 1969, 12, 31, 23, 59, 59, 365, 3},
        {"2000-03-01T00:00:00Z", 2000, 3, 1, 0, 0, 0, 61, 3},
        {"0001-01-01T00:00:00Z", 1, 1, 1, 0, 0, 0, 1, 1},
        {"9999-12-31T23:59:59Z", 9999, 12, 31, 23, 59, 59, 365, 5},
    };
    for (const auto& c : cases) {
        DateTime t = Utc(c.iso);
        EXPECT_EQ(t.Year(), c.year) << c.iso;
        EXPECT_EQ(t.Month(), c.month) << c.iso;
        EXPECT_EQ(t.Day(), c.day) << c.iso;
        EXPECT_EQ(t.Hour(), c.hour) << c.iso;
        EXPECT_EQ(t.Minute(), c.minute) << c.iso;
        EXPECT_EQ(t.Second(), c.second) << c.iso;
        EXPECT_EQ(t.DayOfYear(), c.dayOfYear) << c.iso;
        EXPECT_EQ(t.DayOfWeek(), c.dayOfWeek) << c.iso;
        EXPECT_EQ(t.Kind(), DateTimeKind::Utc);
        EXPECT_EQ(t.ToIso(), c.iso);
    }
}

TEST(DateTime, RefusesBadTextWithAClearError) {
    // The first rows break the fixed form of 20 characters, where T and Z must be capitals and no
    // fraction or offset is allowed. The later ones have the right form but values that do not
    // exist, such as hour 24, second 60 or year 0.
    const char* bad[] = {
        "",
        "2026-01-02",
        "2026-01-02T03:04:05",       // no zone
        "2026-01-02 03:04:05Z",
        "2026-01-02T03:04:05+01:00",
        "2026-01-02T03:04:05.5Z",
        "2026-1-02T03:04:05Z",
        "2026-01-02T03:04:05z",
        " 2026-01-02T03:04:05Z",
        "2026-01-02T03:04:05Z ",
        "20x6-01-02T03:04:05Z",
        "2026-13-01T00:00:00Z",
        "2026-00-10T00:00:00Z",
        "2025-02-29T00:00:00Z",      // not a leap year
        "2026-04-31T00:00:00Z",
        "2026-01-00T00:00:00Z",
        "2026-01-02T24:00:00Z",
        "2026-01-02T23:60:00Z",
        "2026-01-02T23:59:60Z",
        "0000-01-01T00:00:00Z",
    };
    for (const char* text : bad) {
        std::string error;
        EXPECT_FALSE(DateTime::ParseIso(text, error).has_value()) << text;
        EXPECT_NE(error.find(text), std::string::npos) << "the error names the text: " << error;
    }
    std::string error;
    // Text of the wrong form also gets the expected form in its error.
    DateTime::ParseIso("2026-01-02Q", error);
    EXPECT_NE(error.find("YYYY-MM-DDTHH:MM:SSZ"), std::string::npos) << error;
}

TEST(DateTime, FromPartsChecksEachPart) {
    // The result is optional, and an empty one compares unequal to a date, so this also checks
    // that the parts were accepted.
    EXPECT_EQ(DateTime::FromParts(2026, 1, 2, 3, 4, 5), Utc("2026-01-02T03:04:05Z"));
    EXPECT_TRUE(DateTime::FromParts(2024, 2, 29).has_value());
    EXPECT_FALSE(DateTime::FromParts(2023, 2, 29).has_value());
    EXPECT_FALSE(DateTime::FromParts(0, 0, 0).has_value());  // what missing integer keys read as
    EXPECT_FALSE(DateTime::FromParts(2026, 1, 1, -1).has_value());
    EXPECT_FALSE(DateTime::FromParts(10000, 1, 1).has_value());
}

TEST(DateTime, ArithmeticCrossesMonthsYearsAndLeapDays) {
    DateTime t = Utc("2024-02-28T12:00:00Z");
    EXPECT_EQ(t.AddDays(1).ToIso(), "2024-02-29T12:00:00Z");
    EXPECT_EQ(t.AddDays(2).ToIso(), "2024-03-01T12:00:00Z");
    EXPECT_EQ(Utc("2025-12-31T23:59:59Z").AddSeconds(1).ToIso(), "2026-01-01T00:00:00Z");
    EXPECT_EQ(Utc("2026-01-01T00:00:00Z").AddSeconds(-1).ToIso(), "2025-12-31T23:59:59Z");
    EXPECT_EQ(t.AddDays(0.5).ToIso(), "2024-02-29T00:00:00Z");
    EXPECT_EQ(t.AddSeconds(0.25).Millisecond(), 250);

    EXPECT_DOUBLE_EQ(t.AddDays(1).SecondsSince(t), 86400.0);
    // The sign is this value minus the argument, so a later argument gives a negative result.
    EXPECT_DOUBLE_EQ(t.SecondsSince(t.AddSeconds(90)), -90.0);
    EXPECT_LT(t, t.AddSeconds(1));
    EXPECT_GT(t, t.AddSeconds(-1));
    EXPECT_EQ(t, t.AddSeconds(0));
    EXPECT_NE(t, t.AddSeconds(0.001));
}

TEST(DateTime, ResultsOutOfRangeStopAtTheEnds) {
    DateTime t = Utc("2026-01-02T03:04:05Z");
    // These amounts do not fit a 64-bit count of milliseconds, so they must be limited before the
    // conversion to an integer, which is undefined for a double out of range.
    EXPECT_EQ(t.AddSeconds(1e300).Year(), 9999);
    EXPECT_EQ(t.AddDays(-1e18).Year(), 1);
    EXPECT_EQ(t.AddSeconds(std::numeric_limits<double>::infinity()).Year(), 9999);
    // NaN has no direction to stop at, so the time is left as it was.
    EXPECT_EQ(t.AddSeconds(std::numeric_limits<double>::quiet_NaN()), t);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(INT64_MAX).Year(), 9999);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(INT64_MIN).Year(), 1);
}
