#pragma once

#include <string>

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

// A frame drawn in software: a 32-bit surface and SDL's software renderer drawing into it.
// Windowed and headless frames are both drawn into one of these, so their pictures match.
class FrameTarget {
public:
    FrameTarget() = default;
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    // (Re)creates the surface at `width` x `height` (each at least 1); false with a reason.
    bool Resize(int width, int height, std::string& error);

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Surface* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Writes the current picture as a PNG (written to a new temporary file beside it, then
    // renamed, so a failed write leaves no half file); false with a reason. Only a new file or
    // a regular one is replaced: a symlink, a device, a pipe or a folder at `path` is refused
    // and left as it was.
    bool SavePng(const std::string& path, std::string& error) const;

private:
    void Release();

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
