#pragma once

namespace engine {

// How much the renderer does per frame and how it paces frames.
class QualitySettings {
public:
    static int GetQualityLevel();
    // Negative levels are refused (logged).
    static void SetQualityLevel(int level);
    // Vertical blanks to wait per frame, 0 (off) to 4; other values are clamped into that range.
    static int vSyncCount();
    static void SetVSyncCount(int count);
    // Frames the driver may queue ahead; values below 1 mean "the driver's default" (-1).
    static int maxQueuedFrames();
    static void SetMaxQueuedFrames(int frames);
    static void Reset();
};

}  // namespace engine
