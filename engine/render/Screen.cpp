/*
 * Keeps one pixel size for the whole process, starting at the headless one.
 */
#include "engine/render/Screen.h"

#include "engine/services/Log.h"

namespace engine {

namespace {
struct Size {
    int width = Screen::kHeadlessWidth;
    int height = Screen::kHeadlessHeight;
};
Size& Current() {
    static Size size;
    return size;
}
}  // namespace

int Screen::width() { return Current().width; }
int Screen::height() { return Current().height; }

void Screen::SetSize(int width, int height) {
    // One bad side refuses both, so the height Camera::aspect() divides by is never zero.
    if (width < 1 || height < 1) {
        Log::Warn("Screen: size {} x {} refused", width, height);
        return;
    }
    Current() = {width, height};
}

void Screen::Reset() { Current() = {}; }

}  // namespace engine
