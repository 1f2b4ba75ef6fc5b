#include "engine/window/FramePainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
constexpr Color kBackground{0.10f, 0.12f, 0.16f, 1.0f};
}  // namespace

FramePainter::FramePainter() : texts_(nullptr) {}

bool FramePainter::Paint(const Scene& scene, const Selectable* pressed, std::string& error) {
    const int w = Screen::width(), h = Screen::height();
    if (w != target_.width() || h != target_.height() || !target_.renderer()) {
        texts_.Clear();  // pieces belong to the renderer that is replaced
        if (!target_.Resize(w, h, error)) return false;
        texts_.SetRenderer(target_.renderer());
    }
    SDL_Renderer* r = target_.renderer();
    SDL_RenderSetClipRect(r, nullptr);
    SetColor(kBackground);
    SDL_RenderClear(r);
    PaintWorld(scene);
    std::vector<const Transform*> canvases = RootCanvases(scene);
    for (const Transform* canvas : canvases) PaintCanvas(*canvas, pressed);
    SDL_RenderPresent(r);
    texts_.EndFrame();
    return true;
}

int FramePainter::Pixel(float v) {
    if (!(v == v)) return 0;
    return static_cast<int>(std::clamp(v, -1.0e6f, 1.0e6f));
}

SDL_Rect FramePainter::ClipOf(const Rect& r, int grow) const {
    return {Pixel(r.x), target_.height() - Pixel(r.yMax()), Pixel(r.width) + grow, Pixel(r.height) + grow};
}

void FramePainter::SetColor(Color c) {
    // Blending costs several times a plain fill in software: opaque colours are written as they are.
    const uint8_t a = Byte(c.a);
    SDL_SetRenderDrawBlendMode(target_.renderer(), a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(target_.renderer(), Byte(c.r), Byte(c.g), Byte(c.b), a);
}

void FramePainter::FillRect(const Rect& r, Color c) {
    if (c.a <= 0.0f || !(r.width > 0) || !(r.height > 0) || !std::isfinite(r.x) || !std::isfinite(r.y) ||
        !std::isfinite(r.width) || !std::isfinite(r.height))
        return;
    const SDL_FRect f{r.x, static_cast<float>(target_.height()) - r.yMax(), r.width, r.height};
    const uint8_t a = Byte(c.a);
    if (a == 255 || f.w * f.h < 4096.0f) {
        SetColor(c);
        SDL_RenderFillRectF(target_.renderer(), &f);
        return;
    }
    // Large see-through panels (a dimmed backdrop covers the whole screen) are blended here:
    // SDL's software blend goes pixel by pixel, channel by channel, and alone takes most of a frame.
    SDL_RenderFlush(target_.renderer());
    SDL_Rect area{Pixel(std::round(f.x)), Pixel(std::round(f.y)), Pixel(std::round(f.x + f.w)), Pixel(std::round(f.y + f.h))};
    SDL_Rect bounds{0, 0, target_.width(), target_.height()};
    if (SDL_RenderIsClipEnabled(target_.renderer())) SDL_RenderGetClipRect(target_.renderer(), &bounds);
    area.x = std::max(area.x, bounds.x);
    area.y = std::max(area.y, bounds.y);
    area.w = std::min(area.w, bounds.x + bounds.w) - area.x;  // area.w, area.h held the far edges
    area.h = std::min(area.h, bounds.y + bounds.h) - area.y;
    if (area.w <= 0 || area.h <= 0) return;
    SDL_Surface* s = target_.surface();
    const uint32_t k = a + (a >> 7u), inv = 256u - k;  // weights of 256 in all
    const uint32_t src = SDL_MapRGB(s->format, Byte(c.r), Byte(c.g), Byte(c.b));
    const uint32_t srcRb = (src & 0xFF00FFu) * k, srcG = (src & 0x00FF00u) * k;
    for (int y = area.y; y < area.y + area.h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch) + area.x;
        for (int x = 0; x < area.w; ++x) {
            const uint32_t d = row[x];
            const uint32_t rb = ((srcRb + (d & 0xFF00FFu) * inv) >> 8) & 0xFF00FFu;
            const uint32_t g = ((srcG + (d & 0x00FF00u) * inv) >> 8) & 0x00FF00u;
            row[x] = 0xFF000000u | rb | g;
        }
    }
}

void FramePainter::OutlineRect(const Rect& r, Color c) {
    if (c.a <= 0.0f || r.width <= 0 || r.height <= 0) return;
    SetColor(c);
    SDL_FRect f{r.x, static_cast<float>(target_.height()) - r.yMax(), r.width, r.height};
    SDL_RenderDrawRectF(target_.renderer(), &f);
}

void FramePainter::FillCircle(float cx, float cy, float radius, Color c) {
    if (c.a <= 0.0f || !(radius > 0.5f)) return;
    constexpr int kSegments = 24;
    const SDL_Color col{Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
    const float sy = static_cast<float>(target_.height()) - cy;
    std::vector<SDL_Vertex> v;
    v.reserve(kSegments * 3);
    for (int i = 0; i < kSegments; ++i) {
        const float a0 = 2.0f * static_cast<float>(M_PI) * static_cast<float>(i) / kSegments;
        const float a1 = 2.0f * static_cast<float>(M_PI) * static_cast<float>(i + 1) / kSegments;
        v.push_back({{cx, sy}, col, {0, 0}});
        v.push_back({{cx + radius * std::cos(a0), sy + radius * std::sin(a0)}, col, {0, 0}});
        v.push_back({{cx + radius * std::cos(a1), sy + radius * std::sin(a1)}, col, {0, 0}});
    }
    SDL_RenderGeometry(target_.renderer(), nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

float FramePainter::DrawText(const std::string& text, int size, Color c, const Rect& r, bool centred, float padding) {
    if (text.empty() || c.a <= 0.0f) return r.x + padding;
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    const int lineHeight = texts_.LineHeight(size);
    const float total = static_cast<float>(lineHeight) * static_cast<float>(lines.size());
    // SDL's y grows downwards: the first line's top edge.
    float top = static_cast<float>(target_.height()) - r.yMax() + (r.height - total) * 0.5f;
    float end = r.x + padding;
    for (const std::string& line : lines) {
        TextCache::Piece p = texts_.Get(line, size, c);
        if (p.texture) {
            const float x = centred ? r.x + (r.width - static_cast<float>(p.width)) * 0.5f : r.x + padding;
            SDL_SetTextureAlphaMod(p.texture, Byte(c.a));
            SDL_FRect dst{x, top, static_cast<float>(p.width), static_cast<float>(p.height)};
            SDL_RenderCopyF(target_.renderer(), p.texture, nullptr, &dst);
            end = x + static_cast<float>(p.width);
        } else {
            end = r.x + padding;
        }
        top += static_cast<float>(lineHeight);
    }
    return end;
}

float FramePainter::DrawRuns(const Text& text, const Rect& r) {
    const std::vector<TextRun> runs = text.Runs();
    const bool centred = text.alignment == TextAlignment::Centre;
    if (runs.size() == 1) return DrawText(runs[0].text, text.fontSize, runs[0].color, r, centred);
    // Coloured runs on one line: laid out one after another, the whole line centred or from the left.
    float width = 0;
    for (const TextRun& run : runs) width += static_cast<float>(texts_.Get(run.text, text.fontSize, run.color).width);
    Rect part = r;
    if (centred) part.x = r.x + (r.width - width) * 0.5f;
    for (const TextRun& run : runs) {
        DrawText(run.text, text.fontSize, run.color, part, false);
        part.x += static_cast<float>(texts_.Get(run.text, text.fontSize, run.color).width);
    }
    return part.x;
}

}  // namespace engine
