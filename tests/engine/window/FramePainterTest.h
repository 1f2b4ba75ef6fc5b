#pragma once

#include <memory>
#include <string>

#include "WindowTestScene.h"
#include "engine/window/FramePainter.h"

using SurfacePtr = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// A painter over the test scene that keeps copies of its pictures.
class FramePainterTest : public WindowTest {
protected:
    // Paints the scene and keeps a copy of the picture.
    SurfacePtr Paint(const engine::Selectable* pressed = nullptr) {
        std::string error;
        EXPECT_TRUE(painter.Paint(scene, pressed, error)) << error;
        return SurfacePtr(SDL_DuplicateSurface(painter.target().surface()), SDL_FreeSurface);
    }
    int Differing(const SurfacePtr& a, const SurfacePtr& b, const engine::Rect& r) {
        return DifferingPixels(a.get(), b.get(), static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                               static_cast<int>(r.height));
    }

    engine::FramePainter painter;
};
