#pragma once

#include <string>
#include <string_view>
#include <vector>

// The analytics service's custom events by name. A local stand-in: each event goes to the debug log
// and is kept, in order, for whoever inspects the session (tests). Main thread only.
class AnalyticsEvents {
public:
    static void CustomEvent(std::string_view name);
    static const std::vector<std::string>& Sent();
    static void Clear();
};
