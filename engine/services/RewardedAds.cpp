/*
 * Keeps the handlers of all events in one list, in the order they were added, and picks from it by
 * event and owner. Calls go through copies, so the list may change while an event is being raised.
 */
#include "engine/services/RewardedAds.h"

#include <algorithm>
#include <utility>

namespace engine {

void RewardedVideo::AddHandler(AdEvent event, const void* owner, Handler handler) {
    handlers_.push_back({event, owner, std::move(handler)});
}

void RewardedVideo::RemoveHandler(AdEvent event, const void* owner) {
    // Searching from the back finds the owner's latest add first.
    auto latest = std::find_if(handlers_.rbegin(), handlers_.rend(),
                               [&](const Entry& e) { return e.event == event && e.owner == owner; });
    // A reverse iterator's base() points one past its element, so for a match at index 1 base() is
    // 2, and stepping on once gives 1, the entry to erase.
    if (latest != handlers_.rend()) handlers_.erase(std::next(latest).base());
}

std::size_t RewardedVideo::HandlerCount(AdEvent event) const {
    return static_cast<std::size_t>(
        std::count_if(handlers_.begin(), handlers_.end(), [&](const Entry& e) { return e.event == event; }));
}

void RewardedVideo::Raise(const AdEventArgs& args) const {
    // A handler may add or remove handlers, its own included: the ones called are those standing now.
    std::vector<Handler> due;
    for (const Entry& e : handlers_)
        if (e.event == args.event) due.push_back(e.handler);
    for (const Handler& handler : due) handler(args);
}

}  // namespace engine
