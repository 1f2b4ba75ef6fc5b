#pragma once

namespace engine {

// The size of what is drawn, in pixels. The window sets it; headless it is 1280 x 720.
class Screen {
public:
    static constexpr int kHeadlessWidth = 1280;
    static constexpr int kHeadlessHeight = 720;

    static int width();
    static int height();
    // Sizes below 1 pixel are refused (logged).
    static void SetSize(int width, int height);
    static void Reset();
};

}  // namespace engine
