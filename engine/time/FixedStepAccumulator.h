#pragma once

namespace engine {

// Turns frame times into whole physics steps, carrying the remainder to the next frame. A
// remainder within a hair of a whole step counts as one, so frames whose times add up to a
// multiple of the step (3 x 0.05 s at 0.02 s) give exactly that many steps despite float error.
class FixedStepAccumulator {
public:
    // Adds `seconds` and returns the number of whole steps of `step` now due.
    int Add(double seconds, double step);
    double remainder() const { return remainder_; }
    void Reset() { remainder_ = 0.0; }

private:
    double remainder_ = 0.0;
};

}  // namespace engine
