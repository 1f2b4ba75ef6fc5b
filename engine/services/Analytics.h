#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The analytics service: custom events by name. A local stand-in, as no analytics backend exists on
// this machine: each event goes to the debug log and is kept, in order, for whoever inspects the
// session (tests). Main thread only.
class Analytics {
public:
    // Only the most recent events are kept (at least the last 512 of them).
    static void CustomEvent(std::string_view name);
    static const std::vector<std::string>& Sent();
    static void Clear();
};

}  // namespace engine
