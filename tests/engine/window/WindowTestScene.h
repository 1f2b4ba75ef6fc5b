#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/input/Keys.h"
#include "engine/input/ThumbStick.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

// A fresh scene on a 1280 x 720 screen with helpers to build a UI tree and read drawn pixels.
class WindowTest : public ::testing::Test {
protected:
    WindowTest() {
        engine::Time::Reset();
        engine::Screen::Reset();
        engine::Keys::Reset();
        engine::ThumbStick::Reset();
    }
    ~WindowTest() override {
        engine::ThumbStick::Reset();
        engine::Keys::Reset();
        engine::Screen::Reset();
        engine::Time::Reset();
    }

    engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        auto* canvas = scene.CreateObject(name)->AddComponent<engine::Canvas>();
        canvas->sortingOrder = sortingOrder;
        return canvas;
    }

    // An element with its bottom-left corner `at` pixels from its parent's, `size` big.
    template <typename T>
    T* MakeWidget(const std::string& name, engine::Component* parent, engine::Vector2 at, engine::Vector2 size) {
        engine::GameObject* o = scene.CreateObject(name, parent->transform());
        auto* rt = o->AddComponent<engine::RectTransform>();
        rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
        rt->anchoredPosition = at;
        rt->sizeDelta = size;
        return o->AddComponent<T>();
    }

    engine::Scene scene;
};

struct Rgb {
    int r, g, b;
};

// The pixel at (x, y) in screen space (y up from the bottom-left).
inline Rgb PixelAt(const SDL_Surface* s, int x, int y) {
    const int row = s->h - 1 - y;
    const auto* p = static_cast<const uint8_t*>(s->pixels) + row * s->pitch + x * 4;
    uint32_t v;
    memcpy(&v, p, 4);
    uint8_t r, g, b;
    SDL_GetRGB(v, s->format, &r, &g, &b);
    return {r, g, b};
}

// Pixels of a screen-space rectangle that differ from `other`'s.
inline int DifferingPixels(const SDL_Surface* a, const SDL_Surface* b, int x0, int y0, int w, int h) {
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            Rgb p = PixelAt(a, x, y), q = PixelAt(b, x, y);
            if (p.r != q.r || p.g != q.g || p.b != q.b) ++n;
        }
    return n;
}
