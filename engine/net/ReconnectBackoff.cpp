/*
 * Computes reconnection delays that double per attempt, vary randomly and never leave the range
 * from zero to max_. max_ is raised to first_ if smaller, so first_ has to be initialised before
 * it.
 */
#include "engine/net/ReconnectBackoff.h"

#include <algorithm>
#include <random>

namespace engine {

ReconnectBackoff::ReconnectBackoff(std::chrono::milliseconds first, std::chrono::milliseconds max,
                                   double jitter, std::function<double()> unit)
    : first_(std::max(first, std::chrono::milliseconds(0))),
      max_(std::max(max, first_)),
      jitter_(std::clamp(jitter, 0.0, 1.0)),
      unit_(std::move(unit)) {
    if (!unit_) {
        unit_ = [gen = std::minstd_rand(std::random_device{}())]() mutable {
            return std::uniform_real_distribution<double>(0.0, 1.0)(gen);
        };
    }
}

std::chrono::milliseconds ReconnectBackoff::Next() {
    double base = static_cast<double>(first_.count());
    for (int i = 0; i < attempts_ && base < static_cast<double>(max_.count()); ++i) base *= 2.0;
    base = std::min(base, static_cast<double>(max_.count()));
    if (attempts_ < 1000) ++attempts_;
    // With first 1000, max 5000 and jitter 0.5, the third call has base 4000: a draw of 0 gives
    // 2000, and 0.75 gives 5000.
    const double varied = base * (1.0 + jitter_ * (2.0 * unit_() - 1.0));
    return std::chrono::milliseconds(
        static_cast<long long>(std::clamp(varied, 0.0, static_cast<double>(max_.count()))));
}

}  // namespace engine
