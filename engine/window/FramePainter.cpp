/*
 * Draws one frame: background, world, then the root canvases in the order RootCanvases gives them,
 * then present. Small or opaque rectangles, outlines and text go through the SDL renderer, while
 * polygons, circles and large see-through rectangles are written straight into the target's
 * surface by SpanPainter. Both ways end in the same picture, so a direct write must flush the
 * renderer's queue first or the painting order breaks. Rectangles and circles arrive with y up and
 * are flipped here; FillPolygon takes points with y already down.
 */
#include "engine/window/FramePainter.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <sstream>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "engine/window/SpanPainter.h"

namespace engine {

namespace {
// Adding 0.5 rounds to the nearest step: 0.5 gives 128.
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
    // The frame starts without a clip, so Bounds() is the whole target until one is set.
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
    // NaN alone differs from itself. The clamp below keeps the cast within int's range; the cast
    // cuts towards zero, so callers that need another rounding do it first.
    if (!(v == v)) return 0;
    return static_cast<int>(std::clamp(v, -1.0e6f, 1.0e6f));
}

// The top edge is the target's height minus yMax: in a target 600 high, a rectangle at y 100 and
// 50 high starts at row 450. `grow` extends it to the right and downwards only.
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
    // Written as !(size > 0), the test turns away NaN sizes along with zero and negative ones.
    if (c.a <= 0.0f || !(r.width > 0) || !(r.height > 0) || !std::isfinite(r.x) || !std::isfinite(r.y) ||
        !std::isfinite(r.width) || !std::isfinite(r.height))
        return;
    const SDL_FRect f{r.x, static_cast<float>(target_.height()) - r.yMax(), r.width, r.height};
    const uint8_t a = Byte(c.a);
    // 4096 square pixels is a 64 by 64 area; smaller see-through fills stay with SDL.
    if (a == 255 || f.w * f.h < 4096.0f) {
        SetColor(c);
        SDL_RenderFillRectF(target_.renderer(), &f);
        return;
    }
    // Large see-through panels (a dimmed backdrop covers the whole screen) are blended here:
    // SDL's software blend goes pixel by pixel, channel by channel, and alone takes most of a frame.
    SDL_RenderFlush(target_.renderer());
    // The edges are rounded, not the size, so panels sharing an edge still meet: x 0.4 with width
    // 10.2 covers columns 0 up to 11.
    SDL_Rect area{Pixel(std::round(f.x)), Pixel(std::round(f.y)), Pixel(std::round(f.x + f.w)), Pixel(std::round(f.y + f.h))};
    const SDL_Rect bounds = Bounds();
    area.x = std::max(area.x, bounds.x);
    area.y = std::max(area.y, bounds.y);
    area.w = std::min(area.w, bounds.x + bounds.w) - area.x;  // area.w, area.h held the far edges
    area.h = std::min(area.h, bounds.y + bounds.h) - area.y;
    if (area.w <= 0 || area.h <= 0) return;
    const SpanPainter spans(target_.surface(), c);
    for (int y = area.y; y < area.y + area.h; ++y) spans.Fill(y, area.x, area.x + area.w);
}

// The clip rectangle in force, or the whole target without one; direct writes bypass SDL's
// clipping and must keep within this themselves.
SDL_Rect FramePainter::Bounds() const {
    SDL_Rect bounds{0, 0, target_.width(), target_.height()};
    if (SDL_RenderIsClipEnabled(target_.renderer())) SDL_RenderGetClipRect(target_.renderer(), &bounds);
    return bounds;
}

// Fills a convex polygon of 3 to 32 points, given in target pixels with y down; other counts draw
// nothing. Each row is filled from its leftmost to its rightmost crossing, so notches in a concave
// shape would be filled as well.
void FramePainter::FillPolygon(const Vector2* points, int count, Color c) {
    constexpr int kMaxPoints = 32;
    if (count < 3 || count > kMaxPoints) return;
    const SpanPainter spans(target_.surface(), c);
    if (!spans.visible()) return;
    // The edges that are not level, top end first, with their run per row.
    struct Edge {
        float top, bottom, x, slope;
    } edges[kMaxPoints];
    int n = 0;
    float top = points[0].y, bottom = points[0].y;
    for (int i = 0; i < count; ++i) {
        Vector2 a = points[i], b = points[(i + 1) % count];
        top = std::min(top, a.y);
        bottom = std::max(bottom, a.y);
        // A level edge has no single crossing with a row, and its slope would divide by zero.
        if (!(a.y != b.y)) continue;
        if (a.y > b.y) std::swap(a, b);
        edges[n++] = {a.y, b.y, a.x, (b.x - a.x) / (b.y - a.y)};
    }
    const SDL_Rect bounds = Bounds();
    // Rows and columns whose pixel centres lie inside, so that polygons sharing an edge meet
    // without a gap or a pixel drawn twice.
    const int y0 = std::max(bounds.y, Pixel(std::ceil(top - 0.5f)));
    // For a top of 10.2 and a bottom of 12.6, ceil(9.7) is 10 and ceil(12.1) is 13, so rows 10, 11
    // and 12 are painted.
    const int y1 = std::min(bounds.y + bounds.h, Pixel(std::ceil(bottom - 0.5f)));
    if (y0 >= y1) return;
    SDL_RenderFlush(target_.renderer());  // what was queued before lies beneath
    // Row by row, only the edges that cross it (two, for a convex polygon).
    std::sort(edges, edges + n, [](const Edge& a, const Edge& b) { return a.top < b.top; });
    const Edge* active[kMaxPoints];
    // `next` only moves forward, which works because the edges are sorted by their top ends.
    int next = 0, crossing = 0;
    for (int y = y0; y < y1; ++y) {
        const float centre = static_cast<float>(y) + 0.5f;
        while (next < n && edges[next].top <= centre) active[crossing++] = &edges[next++];
        float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
        int kept = 0;
        for (int i = 0; i < crossing; ++i) {
            const Edge& e = *active[i];
            // An edge holds its top end but not its bottom one, so two edges that meet on a row's
            // centre, one above the other, count once there.
            if (centre >= e.bottom) continue;  // passed: dropped
            // Compacts the list in place; `kept` never overtakes `i`, so no unread entry is
            // overwritten.
            active[kept++] = &e;
            const float x = e.x + (centre - e.top) * e.slope;
            left = std::min(left, x);
            right = std::max(right, x);
        }
        crossing = kept;
        const int x0 = std::max(bounds.x, Pixel(std::ceil(left - 0.5f)));
        const int x1 = std::min(bounds.x + bounds.w, Pixel(std::ceil(right - 0.5f)));
        spans.Fill(y, x0, x1);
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
    // The unit circle is computed on the first call and only scaled and moved afterwards.
    static const std::array<Vector2, kSegments> unit = [] {
        std::array<Vector2, kSegments> points;
        for (int i = 0; i < kSegments; ++i) {
            const float a = 2.0f * static_cast<float>(M_PI) * static_cast<float>(i) / kSegments;
            points[i] = {std::cos(a), std::sin(a)};
        }
        return points;
    }();
    // Flipped here because FillPolygon expects y down.
    const float sy = static_cast<float>(target_.height()) - cy;
    Vector2 points[kSegments];
    for (int i = 0; i < kSegments; ++i) points[i] = {cx + radius * unit[i].x, sy + radius * unit[i].y};
    FillPolygon(points, kSegments, c);
}

// Draws the lines as a block centred vertically in `r` and returns the x where the last one ends,
// or the padded left edge if nothing is drawn. `padding` does not shift centred lines.
float FramePainter::DrawText(const std::string& text, int size, Color c, const Rect& r, bool centred, float padding) {
    if (text.empty() || c.a <= 0.0f) return r.x + padding;
    std::vector<std::string> lines;
    std::stringstream in(text);
    // A newline at the very end adds no further line, while an empty line in between is kept.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    const int lineHeight = texts_.LineHeight(size);
    // Two lines of height 20 in a rectangle 100 high start (100 - 40) / 2 = 30 below its top.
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
        // Advances even when a line had no texture, so it still takes up its height.
        top += static_cast<float>(lineHeight);
    }
    return end;
}

// Returns the x after the last run, as DrawText does for its last line. A single run goes to
// DrawText whole, which also handles its line breaks and alignment.
float FramePainter::DrawRuns(const Text& text, const Rect& r) {
    const std::vector<TextRun> runs = text.Runs();
    const bool centred = text.alignment == TextAlignment::Centre;
    if (runs.size() == 1) return DrawText(runs[0].text, text.fontSize, runs[0].color, r, centred);
    // Coloured runs on one line: laid out one after another, the whole line centred or from the left.
    float width = 0;
    // Centring needs the total width before the first run is drawn.
    for (const TextRun& run : runs) width += static_cast<float>(texts_.Get(run.text, text.fontSize, run.color).width);
    Rect part = r;
    if (centred) part.x = r.x + (r.width - width) * 0.5f;
    for (const TextRun& run : runs) {
        // Drawn from the left even in a centred label, because part.x already holds the centring.
        DrawText(run.text, text.fontSize, run.color, part, false);
        part.x += static_cast<float>(texts_.Get(run.text, text.fontSize, run.color).width);
    }
    return part.x;
}

}  // namespace engine
