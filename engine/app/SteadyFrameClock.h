#pragma once

#include "engine/app/FrameClock.h"

namespace engine {

// The process's monotonic clock; sleeps the thread.
class SteadyFrameClock final : public FrameClock {
public:
    double Now() override;
    void SleepUntil(double when) override;
};

}  // namespace engine
