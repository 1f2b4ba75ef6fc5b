#pragma once

#include <algorithm>
#include <climits>

// Counts from peers may sit at the ends of the int range; arithmetic on them clamps instead of
// overflowing.
inline int SaturatingAdd(int a, int b) {
    long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

inline int SaturatingSub(int a, int b) {
    long long difference = static_cast<long long>(a) - b;
    return static_cast<int>(std::clamp<long long>(difference, INT_MIN, INT_MAX));
}
