#pragma once

namespace engine {

// The frame rate the application asks for; the main loop paces its frames by it. Values below
// 1 mean "as the platform likes" (-1).
class TargetFrameRate {
public:
    static int Get();
    static void Set(int fps);
    static void Reset();
};

}  // namespace engine
