#include "engine/window/Window.h"

#include <SDL.h>

#include <string_view>

#include "engine/render/Screen.h"
#include "engine/window/WindowTexts.h"

namespace engine {

std::unique_ptr<Window> Window::Open(int width, int height, std::string& error) {
    // Frames are blitted to the window's surface: no GL context is wanted, even where one exists.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Without a display to name, SDL's probing only prints its own complaints.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
        error = std::string(window_texts::kNoDisplay) + "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string(window_texts::kNoDisplay) + SDL_GetError();
        return nullptr;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view name = driver ? driver : "";
    if (name.empty() || name == "dummy" || name == "offscreen" || name == "evdev") {
        error = std::string(window_texts::kNoDisplay) + "video driver " + std::string(name);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_Window* w = SDL_CreateWindow(window_texts::kWindowTitle, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                     width, height, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (!w) {
        error = std::string(window_texts::kNoDisplay) + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_StopTextInput();  // until an input field takes the focus
    int actualW = width, actualH = height;
    SDL_GetWindowSize(w, &actualW, &actualH);
    Screen::SetSize(actualW, actualH);
    return std::unique_ptr<Window>(new Window(w));
}

Window::~Window() {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Only a full quit lets SDL close its session-bus connection (opened for the screen saver
    // and input methods); the window is the only user of SDL's subsystems.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

bool Window::PumpEvents(const Scene& scene) {
    input_.SyncTextInput();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) {
            closed_ = true;
            continue;
        }
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED &&
            e.window.data1 > 0 && e.window.data2 > 0)
            Screen::SetSize(e.window.data1, e.window.data2);  // the layout follows on the next frame
        input_.Handle(e, scene, Screen::height());
    }
    return !closed_;
}

bool Window::Present(const Scene& scene, std::string& error) {
    if (!painter_.Paint(scene, input_.pressed(), error)) return false;
    SDL_Surface* shown = SDL_GetWindowSurface(window_);
    if (!shown) {
        error = SDL_GetError();
        return false;
    }
    SDL_Surface* frame = painter_.target().surface();
    SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
    // A resize not yet seen as an event leaves the sizes apart for one frame: scale to fit.
    if (frame->w == shown->w && frame->h == shown->h) SDL_BlitSurface(frame, nullptr, shown, nullptr);
    else SDL_BlitScaled(frame, nullptr, shown, nullptr);
    if (SDL_UpdateWindowSurface(window_) != 0) {
        error = SDL_GetError();
        return false;
    }
    return true;
}

bool Window::SaveScreenshot(const std::string& path, std::string& error) const {
    return painter_.target().SavePng(path, error);
}

int Window::refreshRate() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

}  // namespace engine
