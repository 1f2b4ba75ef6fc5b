#pragma once

#include "engine/services/ClockSource.h"

namespace engine {

// The machine's real-time clock.
class SystemClock final : public ClockSource {
public:
    int64_t NowUnixMilliseconds() override;
};

}  // namespace engine
