/*
 * Vertical sync overrides the target rate: 2 blanks at 60 Hz give 2/60, about 0.033 seconds,
 * whatever the target.
 */
#include "engine/window/FramePacing.h"

namespace engine {

double FrameInterval(int vSyncCount, int targetFrameRate, int refreshRate, int fallbackFps) {
    if (vSyncCount > 0) return static_cast<double>(vSyncCount) / static_cast<double>(refreshRate > 0 ? refreshRate : 60);
    if (targetFrameRate > 0) return 1.0 / static_cast<double>(targetFrameRate);
    return 1.0 / static_cast<double>(fallbackFps > 0 ? fallbackFps : 60);
}

}  // namespace engine
