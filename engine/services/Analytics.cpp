#include "engine/services/Analytics.h"

#include "engine/services/Log.h"

namespace engine {

namespace {

constexpr std::size_t kKept = 1024;

std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

}  // namespace

void Analytics::CustomEvent(std::string_view name) {
    Log::Debug("analytics: {}", name);
    std::vector<std::string>& events = Events();
    // Only the recent events are kept: a long session must not grow without bound.
    if (events.size() >= kKept) events.erase(events.begin(), events.begin() + kKept / 2);
    events.emplace_back(name);
}

const std::vector<std::string>& Analytics::Sent() { return Events(); }

void Analytics::Clear() { Events().clear(); }

}  // namespace engine
