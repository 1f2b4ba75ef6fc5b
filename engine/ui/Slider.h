#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A value between `minValue` and `maxValue`, whole numbers only with `wholeNumbers` (rounded
// half to even). Every change of the range or the rounding re-clamps the value.
class Slider final : public Selectable {
public:
    // Run with the new value whenever it changes.
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    // Clamped into the range (and rounded); a value that is not a number is refused (logged).
    void SetValue(float value);

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    bool wholeNumbers() const { return whole_; }
    // Non-finite bounds are refused (logged).
    void SetMinValue(float min);
    void SetMaxValue(float max);
    void SetWholeNumbers(bool whole);

private:
    float Settle(float v) const;

    float value_ = 0.0f;
    float min_ = 0.0f;
    float max_ = 1.0f;
    bool whole_ = false;
};

}  // namespace engine
