/*
 * Reads the time through one replaceable ClockSource, whose pointer is guarded by a mutex.
 */
#include "engine/services/Clock.h"

#include "engine/services/SystemClock.h"

#include <mutex>

namespace engine {

namespace {
std::mutex& SourceMutex() {
    static std::mutex m;
    return m;
}
std::shared_ptr<ClockSource>& Installed() {
    static std::shared_ptr<ClockSource> source = std::make_shared<SystemClock>();
    return source;
}
// Returns a copy of the shared_ptr, so a source that Set replaces meanwhile stays alive until its
// reader is done. The source itself is called outside the lock, so calls to it may overlap.
std::shared_ptr<ClockSource> Current() {
    std::lock_guard lock(SourceMutex());
    return Installed();
}
}  // namespace

DateTime Clock::UtcNow() { return DateTime::FromUnixMilliseconds(Current()->NowUnixMilliseconds()); }

DateTime Clock::LocalNow() { return UtcNow().ToLocalTime(); }

void Clock::Set(std::unique_ptr<ClockSource> source) {
    std::shared_ptr<ClockSource> next = source ? std::shared_ptr<ClockSource>(std::move(source))
                                               : std::make_shared<SystemClock>();
    std::lock_guard lock(SourceMutex());
    Installed() = std::move(next);
}

}  // namespace engine
