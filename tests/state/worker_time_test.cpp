/*
 * Checks WorkerTime in both directions: reading a start time and an order length from text, with
 * no value for input that is malformed or out of range, and writing both back to text.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "state/WorkerTime.h"

namespace {

struct StartCase {
    const char* text;
    bool read;
    // Looked at only when read is true; the rejected cases fill them with zeros.
    int hour, minute, second;
};

struct AddCase {
    const char* text;
    std::optional<float> seconds;
};

}  // namespace

TEST(WorkerTime, TheTimeOfDayIsReadOnlyWithinItsRanges) {
    // Each part has to be a whole number, though a leading zero is fine: 10:04:30 reads as minute
    // 4.
    const StartCase cases[] = {
        {"9:5:7", true, 9, 5, 7},      {"0:0:0", true, 0, 0, 0},   {"23:59:59", true, 23, 59, 59},
        {"10:04:30", true, 10, 4, 30}, {"24:0:0", false, 0, 0, 0}, {"10:60:0", false, 0, 0, 0},
        {"10:0:60", false, 0, 0, 0},   {"-1:0:0", false, 0, 0, 0}, {"10:0", false, 0, 0, 0},
        {"10:0:0:0", false, 0, 0, 0},  {"10::0", false, 0, 0, 0},  {"ten:0:0", false, 0, 0, 0},
        {"10:0.5:0", false, 0, 0, 0},  {"", false, 0, 0, 0},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.text);
        const auto read = WorkerTime::ReadTimerStart(c.text);
        ASSERT_EQ(read.has_value(), c.read);
        if (!read) continue;
        EXPECT_EQ(read->hour, c.hour);
        EXPECT_EQ(read->minute, c.minute);
        EXPECT_EQ(read->second, c.second);
    }
}

TEST(WorkerTime, TheOrderLengthIsAFiniteTimeWithinSevenDays) {
    // Seven days are 7 * 24 * 3600 = 604800 seconds, and that limit itself is still accepted. 1e40
    // lies beyond the range of a float.
    const AddCase cases[] = {
        {"125.0", 125.0f},     {"41.7", 41.7f},          {"0.5", 0.5f},          {"0", 0.0f},
        {"604800", 604800.0f}, {"604801", std::nullopt}, {"-1.0", std::nullopt}, {"nan", std::nullopt},
        {"inf", std::nullopt}, {"1e40", std::nullopt},   {"", std::nullopt},     {"12,5", std::nullopt},
    };
    for (const AddCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WorkerTime::ReadTimerAdd(c.text), c.seconds);
    }
}

TEST(WorkerTime, TimesAreWrittenWithoutLeadingZerosAndWithOneDecimal) {
    EXPECT_EQ(WorkerTime::WriteTimerStart(9, 5, 7), "9:5:7");
    EXPECT_EQ(WorkerTime::WriteTimerStart(23, 50, 0), "23:50:0");
    EXPECT_EQ(WorkerTime::WriteTimerAdd(125), "125.0");
    // 125 / 3 is about 41.667, so the one decimal is rounded and not cut off.
    EXPECT_EQ(WorkerTime::WriteTimerAdd(125.0f / 3), "41.7");
    EXPECT_EQ(WorkerTime::WriteTimerAdd(0.5f), "0.5");
    EXPECT_EQ(WorkerTime::WriteTimerAdd(200), "200.0");
}
