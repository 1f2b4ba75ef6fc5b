#include "engine/window/FrameTarget.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>

#include "engine/window/WindowTexts.h"

namespace engine {

FrameTarget::~FrameTarget() { Release(); }

void FrameTarget::Release() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = nullptr;
    width_ = height_ = 0;
}

bool FrameTarget::Resize(int width, int height, std::string& error) {
    if (width < 1 || height < 1) {
        error = std::string(window_texts::kCannotDraw) + "size below one pixel";
        return false;
    }
    if (surface_ && width == width_ && height == height_) return true;
    Release();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!surface_ || !renderer_) {
        error = std::string(window_texts::kCannotDraw) + SDL_GetError();
        Release();
        return false;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    width_ = width;
    height_ = height;
    return true;
}

bool FrameTarget::SavePng(const std::string& path, std::string& error) const {
    if (path.empty()) {
        error = window_texts::kBadScreenshotPath;
        return false;
    }
    if (!surface_) {
        error = std::string(window_texts::kCannotSavePng) + path + ": nothing drawn yet";
        return false;
    }
    const std::string partial = path + ".partial";
    if (IMG_SavePNG(surface_, partial.c_str()) != 0) {
        error = std::string(window_texts::kCannotSavePng) + path + ": " + IMG_GetError();
        std::remove(partial.c_str());
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(partial, path, ec);
    if (ec) {
        error = std::string(window_texts::kCannotSavePng) + path + ": " + ec.message();
        std::remove(partial.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
