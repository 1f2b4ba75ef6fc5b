/*
 * Stores one process-wide rate; Set(0) and Set(-30) both store -1, the same value Reset restores.
 */
#include "engine/render/TargetFrameRate.h"

namespace engine {

namespace {
int& Current() {
    static int fps = -1;
    return fps;
}
}  // namespace

int TargetFrameRate::Get() { return Current(); }
void TargetFrameRate::Set(int fps) { Current() = fps < 1 ? -1 : fps; }
void TargetFrameRate::Reset() { Current() = -1; }

}  // namespace engine
