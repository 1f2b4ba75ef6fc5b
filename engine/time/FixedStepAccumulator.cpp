#include "engine/time/FixedStepAccumulator.h"

#include <cmath>

namespace engine {

int FixedStepAccumulator::Add(double seconds, double step) {
    if (!(step > 0.0) || !std::isfinite(seconds) || seconds <= 0.0) return 0;
    remainder_ += seconds;
    // A remainder short of a whole step by float noise only still counts as that step.
    const double tolerance = step * 1e-4;
    int steps = 0;
    while (remainder_ + tolerance >= step) {
        remainder_ -= step;
        ++steps;
    }
    if (remainder_ < 0.0) remainder_ = 0.0;
    return steps;
}

}  // namespace engine
