/*
 * Reads the system clock as whole milliseconds since the Unix epoch.
 */
#include "engine/services/SystemClock.h"

#include <chrono>

namespace engine {

int64_t SystemClock::NowUnixMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace engine
