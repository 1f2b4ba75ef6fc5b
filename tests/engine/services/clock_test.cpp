/*
 * Checks the replaceable process clock with a fixed, an offset and the system source, and its
 * conversion to local time. Clock takes ownership of the source set on it, and null brings back
 * the system clock, which the fixture does after each test. Local time depends on the TZ variable,
 * so a scope object changes that and restores it before the next block.
 */
#include <gtest/gtest.h>

#include "engine/services/Clock.h"
#include "engine/services/FixedClock.h"
#include "engine/services/OffsetClock.h"
#include "engine/services/SystemClock.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>

using namespace engine;

namespace {

DateTime Utc(const char* iso) {
    std::string error;
    return DateTime::ParseIso(iso, error).value();
}

// Sets TZ for the scope of one test.
class TimeZoneScope {
public:
    explicit TimeZoneScope(const char* tz) {
        // The old value is copied because the pointer from getenv may not survive the setenv
        // below.
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", tz, 1);
        // Makes the C library read TZ again; changing the variable alone need not affect later
        // conversions.
        tzset();
    }
    ~TimeZoneScope() {
        if (old_) setenv("TZ", old_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    // Empty when TZ was not set at all, in which case the destructor removes the variable.
    std::optional<std::string> old_;
};

class ClockTest : public ::testing::Test {
protected:
    void TearDown() override { Clock::Set(nullptr); }
};

}  // namespace

TEST_F(ClockTest, AFixedClockStandsStillUntilMoved) {
    auto fixed = std::make_unique<FixedClock>(Utc("2026-01-02T03:04:05Z"));
    // Taken before the move so that the test can still steer the clock once Clock owns it.
    FixedClock* clock = fixed.get();
    Clock::Set(std::move(fixed));
    EXPECT_EQ(Clock::UtcNow().ToIso(), "2026-01-02T03:04:05Z");
    EXPECT_EQ(Clock::UtcNow().ToIso(), "2026-01-02T03:04:05Z");
    clock->Advance(86400 + 1.5);
    // The new time is one day and 1.5 s later, 03:04:06.5. The text drops the fraction, which
    // shows up in Millisecond instead.
    EXPECT_EQ(Clock::UtcNow().ToIso(), "2026-01-03T03:04:06Z");
    EXPECT_EQ(Clock::UtcNow().Millisecond(), 500);
    clock->Set(Utc("2030-06-01T00:00:00Z"));
    EXPECT_EQ(Clock::UtcNow().Year(), 2030);
}

TEST_F(ClockTest, AnOffsetClockStartsAtItsInstantAndRunsWithTheGivenSource) {
    double gameTime = 1000.0;  // the source's own start does not matter
    Clock::Set(std::make_unique<OffsetClock>(Utc("2026-01-02T03:04:05Z"), [&] { return gameTime; }));
    EXPECT_EQ(Clock::UtcNow().ToIso(), "2026-01-02T03:04:05Z");
    gameTime += 3600 * 21;
    // 03:04:05 plus 21 hours passes midnight, so the date moves on as well.
    EXPECT_EQ(Clock::UtcNow().ToIso(), "2026-01-03T00:04:05Z");
    gameTime += 0.02;
    EXPECT_EQ(Clock::UtcNow().Millisecond(), 20);
}

TEST_F(ClockTest, LocalTimeFollowsTheProcessTimeZone) {
    Clock::Set(std::make_unique<FixedClock>(Utc("2026-01-02T22:30:00Z")));
    {
        TimeZoneScope tz("UTC-3");  // POSIX sign: three hours east
        DateTime local = Clock::LocalNow();
        EXPECT_EQ(local.Kind(), DateTimeKind::Local);
        EXPECT_EQ(local.ToIso(), "2026-01-03T01:30:00");
        EXPECT_EQ(local.DayOfYear(), 3);
        // The difference is taken between the displayed times: both values are the same instant,
        // yet local is 10800 s ahead.
        EXPECT_DOUBLE_EQ(local.SecondsSince(Clock::UtcNow()), 3 * 3600.0);
    }
    {
        TimeZoneScope tz("EST5EDT,M3.2.0,M11.1.0");  // a rule in the text: no zone database needed
        // January falls outside the summer time of this rule, so the offset is five hours west:
        // 22:30 becomes 17:30.
        EXPECT_EQ(Clock::LocalNow().ToIso(), "2026-01-02T17:30:00");
    }
    {
        TimeZoneScope tz("UTC");
        EXPECT_EQ(Clock::LocalNow().ToIso(), "2026-01-02T22:30:00");
    }
}

TEST_F(ClockTest, TheSystemClockIsTheDefaultAndReadsTheMachineTime) {
    // With a clock from the year 2000 in place first, the checks below fail if null does not bring
    // the system clock back.
    Clock::Set(std::make_unique<FixedClock>(Utc("2000-01-01T00:00:00Z")));
    Clock::Set(nullptr);
    auto machineMilliseconds = [] {
        using namespace std::chrono;
        return static_cast<int64_t>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
    };
    // std::time may read a coarser clock, which lags behind the fine one: read before, it can only
    // be behind the client's reading. The fine clock read on both sides brackets it exactly.
    int64_t coarseBefore = static_cast<int64_t>(std::time(nullptr)) * 1000;
    int64_t before = machineMilliseconds();
    int64_t now = Clock::UtcNow().UnixMilliseconds();
    int64_t after = machineMilliseconds();
    EXPECT_GE(now, coarseBefore);
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);
    SystemClock system;
    EXPECT_GE(system.NowUnixMilliseconds(), now);
}
