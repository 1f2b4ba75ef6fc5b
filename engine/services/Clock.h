#pragma once

#include "engine/services/ClockSource.h"
#include "engine/services/DateTime.h"

#include <memory>

namespace engine {

// The process-wide "now". The system clock unless `Set` installed another source.
class Clock {
public:
    static DateTime UtcNow();
    // Local time of the process's time zone (TZ).
    static DateTime LocalNow();
    // nullptr restores the system clock.
    static void Set(std::unique_ptr<ClockSource> source);
};

}  // namespace engine
