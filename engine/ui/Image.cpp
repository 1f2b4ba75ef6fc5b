/*
 * Keeps an image's fill a number from 0 to 1; a refused NaN leaves the earlier fill in place.
 */
#include "engine/ui/Image.h"

#include "engine/math/Mathf.h"
#include "engine/services/Log.h"

#include <cmath>

namespace engine {

void Image::SetFillAmount(float amount) {
    if (std::isnan(amount)) {
        Log::Warn("Image on \"{}\": fill amount {} refused", gameObject()->name, amount);
        return;
    }
    fillAmount_ = Mathf::Clamp01(amount);
}

}  // namespace engine
