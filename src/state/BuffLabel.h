#pragma once

#include <optional>
#include <string>

// The label an icon gets when its buff starts or is renewed, `duratation` seconds from its end: the
// count of a permanent buff (below -10); otherwise minutes ":" seconds, both in the shortest float
// form and unpadded (300 s read "5:0", 90 s "1:30", 75.5 s "1:15.5").
std::string BuffIconLabel(float duratation, int count);

// The label of an active buff's icon once `left` seconds remain after this second's count-down: none
// when the buff has run out (0, or between -10 and 0); the count of a permanent buff (below -10); "VIP"
// for the no-ads buff; whole days and " Days" while a day or more is left; otherwise as a new icon's
// label (65 s read "1:5", 3598.5 s "59:58.5").
std::optional<std::string> BuffLabel(float left, int count, bool noAds);
