#pragma once

#include <memory>
#include <string>

#include "engine/window/FramePainter.h"
#include "engine/window/InputRouter.h"

struct SDL_Window;

namespace engine {

class Scene;

// The desktop window: frames are drawn in software (as headless screenshots are) and shown in
// it; its mouse and keyboard go to the scene; its size is the Screen's.
class Window {
public:
    // Opens a window of `width` x `height` pixels, or answers none with the reason (no display).
    static std::unique_ptr<Window> Open(int width, int height, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Hands the waiting events to the scene; false once the user closed the window.
    bool PumpEvents(const Scene& scene);
    // Draws the frame and shows it.
    bool Present(const Scene& scene, std::string& error);
    // The last frame shown, as a PNG.
    bool SaveScreenshot(const std::string& path, std::string& error) const;

    FramePainter& painter() { return painter_; }
    const InputRouter& input() const { return input_; }
    // The display's refresh rate in Hz, 0 when unknown.
    int refreshRate() const;
    SDL_Window* handle() const { return window_; }

private:
    explicit Window(SDL_Window* window) : window_(window) {}

    SDL_Window* window_;
    FramePainter painter_;
    InputRouter input_;
    bool closed_ = false;
};

}  // namespace engine
