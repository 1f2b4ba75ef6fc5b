/*
 * Expresses the steady clock as seconds since its epoch, so a time read from Now plus an offset
 * can be given to SleepUntil.
 */
#include "engine/app/SteadyFrameClock.h"

#include <chrono>
#include <thread>

namespace engine {

double SteadyFrameClock::Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void SteadyFrameClock::SleepUntil(double when) {
    using namespace std::chrono;
    std::this_thread::sleep_until(steady_clock::time_point(duration_cast<steady_clock::duration>(duration<double>(when))));
}

}  // namespace engine
