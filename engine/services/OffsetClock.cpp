/*
 * Gives the start instant plus the progress of the caller's time source: a source at 100 when the
 * clock was made and at 102.5 now adds 2.5 seconds.
 */
#include "engine/services/OffsetClock.h"

#include <utility>

namespace engine {

// base_ is read through elapsed_, since the parameter has been moved from by then; elapsed_ must
// therefore stay declared before base_.
OffsetClock::OffsetClock(const DateTime& startUtc, std::function<double()> elapsedSeconds)
    : start_(startUtc), elapsed_(std::move(elapsedSeconds)), base_(elapsed_ ? elapsed_() : 0.0) {}

int64_t OffsetClock::NowUnixMilliseconds() {
    double elapsed = elapsed_ ? elapsed_() - base_ : 0.0;
    return start_.AddSeconds(elapsed).UnixMilliseconds();
}

}  // namespace engine
