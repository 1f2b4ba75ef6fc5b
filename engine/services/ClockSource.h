#pragma once

#include <cstdint>

namespace engine {

// Where "now" comes from: the UTC instant in milliseconds since 1970-01-01T00:00:00Z.
class ClockSource {
public:
    virtual ~ClockSource() = default;
    virtual int64_t NowUnixMilliseconds() = 0;
};

}  // namespace engine
