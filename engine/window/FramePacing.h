#pragma once

namespace engine {

// Seconds between the window's frames under the settings: with vertical sync on (`vSyncCount`
// blanks per frame) the display's refresh decides (60 Hz when it is unknown); otherwise the
// target frame rate, and below 1 "as the platform likes", which is `fallbackFps`.
double FrameInterval(int vSyncCount, int targetFrameRate, int refreshRate, int fallbackFps);

}  // namespace engine
