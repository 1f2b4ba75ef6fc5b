#pragma once

#include <optional>
#include <string_view>

#include "engine/services/DateTime.h"

// The bar of an order brought back from its worker entry.
struct RestoredBar {
    float time = 0;  // seconds still to run
    float starttime = 0;  // the whole order's seconds
};

// The order began today at `timerStart` (local time of day) and lasts `timerAdd` seconds. Past its
// end, and with less than a whole second left, it finishes after 0.3 s; otherwise it runs for the
// whole seconds left, whole days dropped. Nothing when either time cannot be read.
std::optional<RestoredBar> RestoredBarTimes(std::string_view timerStart, std::string_view timerAdd,
                                            const engine::DateTime& nowLocal);
