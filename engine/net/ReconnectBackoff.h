#pragma once

#include <chrono>
#include <functional>

namespace engine {

// Delays between reconnection attempts: first, 2 x first, 4 x first, ... up to max, each varied
// by up to +-jitter of itself and capped at max. Reset after a successful connection.
class ReconnectBackoff {
public:
    // `unit` draws uniformly from [0, 1); a seeded generator when not given.
    ReconnectBackoff(std::chrono::milliseconds first, std::chrono::milliseconds max, double jitter,
                     std::function<double()> unit = {});

    std::chrono::milliseconds Next();
    void Reset() { attempts_ = 0; }
    int attempts() const { return attempts_; }

private:
    std::chrono::milliseconds first_;
    std::chrono::milliseconds max_;
    double jitter_;
    std::function<double()> unit_;
    int attempts_ = 0;
};

}  // namespace engine
