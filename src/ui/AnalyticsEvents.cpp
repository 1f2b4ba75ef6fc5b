#include "ui/AnalyticsEvents.h"

#include "engine/services/Log.h"

namespace {

constexpr std::size_t kKept = 1024;

std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

}  // namespace

void AnalyticsEvents::CustomEvent(std::string_view name) {
    engine::Log::Debug("analytics: {}", name);
    std::vector<std::string>& events = Events();
    // Only the recent events are kept: a long session must not grow without bound.
    if (events.size() >= kKept) events.erase(events.begin(), events.begin() + kKept / 2);
    events.emplace_back(name);
}

const std::vector<std::string>& AnalyticsEvents::Sent() { return Events(); }

void AnalyticsEvents::Clear() { Events().clear(); }
