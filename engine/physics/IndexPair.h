#pragma once

#include <compare>
#include <cstdint>

namespace engine {

// Two positions in a list, `first` < `second`; ordered by first, then second.
struct IndexPair {
    uint32_t first = 0;
    uint32_t second = 0;

    constexpr auto operator<=>(const IndexPair&) const = default;
};

}  // namespace engine
