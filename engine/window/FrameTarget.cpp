#include "engine/window/FrameTarget.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

namespace {

std::string SaveFailure(const std::string& path, const std::string& why) {
    return std::string(window_texts::kCannotSavePng) + path + ": " + why;
}

// Only a regular file (the path itself, never a symlink's target) or nothing may be replaced:
// a screenshot must not land on a device, a pipe or whatever a link points at.
bool MayReplace(const std::string& path, std::string& error) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return true;
        error = SaveFailure(path, std::strerror(errno));
        return false;
    }
    if (S_ISREG(st.st_mode)) return true;
    error = SaveFailure(path, window_texts::kNotARegularFile);
    return false;
}

}  // namespace

bool FrameTarget::SavePng(const std::string& path, std::string& error) const {
    const std::filesystem::path target(path);
    if (path.empty() || target.filename().empty()) {
        error = window_texts::kBadScreenshotPath;
        return false;
    }
    if (!surface_) {
        error = SaveFailure(path, "nothing drawn yet");
        return false;
    }
    if (!MayReplace(path, error)) return false;

    // A fresh temporary file beside the target, so that the rename stays on one file system.
    const std::filesystem::path dir = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    std::string hidden = target.filename().string();
    hidden.insert(0, 1, '.');
    hidden += ".XXXXXX";
    std::string partial = (dir / hidden).string();
    const int fd = ::mkostemp(partial.data(), O_CLOEXEC);
    if (fd < 0) {
        error = SaveFailure(path, std::strerror(errno));
        return false;
    }
    ::fchmod(fd, 0644);
    FILE* file = ::fdopen(fd, "wb");
    SDL_RWops* out = file ? SDL_RWFromFP(file, SDL_TRUE) : nullptr;
    if (!out) {
        error = SaveFailure(path, file ? SDL_GetError() : std::strerror(errno));
        if (file) std::fclose(file);
        else ::close(fd);
        ::unlink(partial.c_str());
        return false;
    }
    const bool written = IMG_SavePNG_RW(surface_, out, 0) == 0;
    if (!written) error = SaveFailure(path, IMG_GetError());
    const bool closed = SDL_RWclose(out) == 0;  // a full disk shows here, when the file is flushed
    if (written && !closed) error = SaveFailure(path, SDL_GetError());
    // Checked again just before the rename: something may have been put at the path meanwhile.
    if (!written || !closed || !MayReplace(path, error)) {
        ::unlink(partial.c_str());
        return false;
    }
    if (std::rename(partial.c_str(), path.c_str()) != 0) {
        error = SaveFailure(path, std::strerror(errno));
        ::unlink(partial.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
