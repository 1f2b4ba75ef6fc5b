/*
 * Holds the quality and frame pacing values in one static record shared by the whole process.
 * Setters refuse or adjust out-of-range input before storing it, and nothing here takes a lock.
 */
#include "engine/render/QualitySettings.h"

#include "engine/services/Log.h"

#include <algorithm>

namespace engine {

namespace {
struct Quality {
    int level = 0;
    int vSyncCount = 1;
    int maxQueuedFrames = -1;
};
Quality& Current() {
    static Quality quality;
    return quality;
}
}  // namespace

int QualitySettings::GetQualityLevel() { return Current().level; }

void QualitySettings::SetQualityLevel(int level) {
    if (level < 0) {
        Log::Warn("QualitySettings: level {} refused", level);
        return;
    }
    Current().level = level;
}

int QualitySettings::vSyncCount() { return Current().vSyncCount; }
void QualitySettings::SetVSyncCount(int count) { Current().vSyncCount = std::clamp(count, 0, 4); }
int QualitySettings::maxQueuedFrames() { return Current().maxQueuedFrames; }
// 0 and -5 both become -1, while 3 stays 3.
void QualitySettings::SetMaxQueuedFrames(int frames) { Current().maxQueuedFrames = frames < 1 ? -1 : frames; }
// Assigning {} restores the member defaults: 0, 1 and -1.
void QualitySettings::Reset() { Current() = {}; }

}  // namespace engine
