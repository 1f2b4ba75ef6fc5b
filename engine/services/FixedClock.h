/*
 * Keeps the time as one atomic count of UTC milliseconds, which changes only through Set and
 * Advance.
 */
#pragma once

#include "engine/services/ClockSource.h"
#include "engine/services/DateTime.h"

#include <atomic>

namespace engine {

// A clock that stands still until told otherwise (tests).
class FixedClock final : public ClockSource {
public:
    explicit FixedClock(const DateTime& utc) : ms_(utc.UnixMilliseconds()) {}
    int64_t NowUnixMilliseconds() override { return ms_.load(); }
    void Set(const DateTime& utc) { ms_.store(utc.UnixMilliseconds()); }
    // The step goes through DateTime, so a large one stops at the ends of its range instead of
    // overflowing the count.
    void Advance(double seconds) { ms_.store(DateTime::FromUnixMilliseconds(ms_.load()).AddSeconds(seconds).UnixMilliseconds()); }

private:
    std::atomic<int64_t> ms_;
};

}  // namespace engine
