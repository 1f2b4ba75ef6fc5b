#pragma once

#include "engine/services/ClockSource.h"
#include "engine/services/DateTime.h"

#include <functional>

namespace engine {

// Starts at a given instant and advances with a time source the caller gives (seconds, e.g. the
// game's unscaled time or a steady real-time clock). Only the source's progress since the clock
// was made counts, so the source may start anywhere.
class OffsetClock final : public ClockSource {
public:
    OffsetClock(const DateTime& startUtc, std::function<double()> elapsedSeconds);
    int64_t NowUnixMilliseconds() override;

private:
    DateTime start_;
    std::function<double()> elapsed_;
    double base_;
};

}  // namespace engine
