/*
 * Every setter ends in SetValue, so a changed bound or rounding mode settles the stored value
 * again and listeners hear of it only if it moved. Lowering the maximum from 1 to 0.5 with the
 * value at 1 stores 0.5 and runs them once.
 */
#include "engine/ui/Slider.h"

#include "engine/services/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Slider::Settle(float v) const {
    if (whole_) v = std::nearbyint(v);
    // With min above max the value sits at max, like any clamp into an empty range.
    return std::min(std::max(v, min_), max_);
}

void Slider::SetValue(float value) {
    // Only NaN is refused: an infinite value simply clamps to a bound.
    if (std::isnan(value)) {
        Log::Warn("Slider on \"{}\": value {} refused", gameObject()->name, value);
        return;
    }
    const float settled = Settle(value);
    if (settled == value_) return;
    value_ = settled;
    onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float min) {
    if (!std::isfinite(min)) {
        Log::Warn("Slider on \"{}\": minimum {} refused", gameObject()->name, min);
        return;
    }
    min_ = min;
    SetValue(value_);
}

void Slider::SetMaxValue(float max) {
    if (!std::isfinite(max)) {
        Log::Warn("Slider on \"{}\": maximum {} refused", gameObject()->name, max);
        return;
    }
    max_ = max;
    SetValue(value_);
}

void Slider::SetWholeNumbers(bool whole) {
    whole_ = whole;
    SetValue(value_);
}

}  // namespace engine
