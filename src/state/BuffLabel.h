#pragma once

#include <optional>
#include <string>

// The label of an active buff's icon once `left` seconds remain after this second's count-down: none
// when the buff has run out (0, or between -10 and 0); the count of a permanent buff (below -10); "VIP"
// for the no-ads buff; whole days and " Days" while a day or more is left; otherwise minutes ":"
// seconds, both in the shortest float form and unpadded (65 s read "1:5", 3598.5 s "59:58.5").
std::optional<std::string> BuffLabel(float left, int count, bool noAds);

// The label of a buff's icon when the buff is created or refreshed, before the tick rewrites it: the
// count of a permanent buff (below -10); otherwise minutes ":" seconds, unpadded (300 s read "5:0",
// three days "4320:0").
std::string BuffStartLabel(float duration, int count);
