/*
 * Turns a colour into one packed pixel plus two pre-weighted halves, so that Fill only has to
 * scale what lies beneath and add.
 */
#include "engine/window/SpanPainter.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

namespace {
uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

SpanPainter::SpanPainter(SDL_Surface* surface, Color c) : surface_(surface) {
    // Only NaN differs from itself, so a NaN alpha counts as fully transparent.
    const uint32_t a = c.a == c.a ? Byte(c.a) : 0;
    // Adding the top bit stretches 255 to 256, so a shift by 8 can stand for the division: 127
    // stays 127, 128 becomes 129.
    weight_ = a + (a >> 7u);  // 0 to 256
    colour_ = 0xFF000000u | SDL_MapRGB(surface->format, Byte(c.r), Byte(c.g), Byte(c.b));
    rb_ = (colour_ & 0xFF00FFu) * weight_;
    g_ = (colour_ & 0x00FF00u) * weight_;
}

void SpanPainter::Fill(int y, int x0, int x1) const {
    if (x1 <= x0 || weight_ == 0) return;
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface_->pixels) + y * surface_->pitch);
    if (weight_ == 256) {
        std::fill(row + x0, row + x1, colour_);
        return;
    }
    const uint32_t inv = 256u - weight_;
    for (int x = x0; x < x1; ++x) {
        const uint32_t d = row[x];
        // Two channels share one multiply: the weights sum to 256, so each result stays within 16
        // bits and cannot spill into its neighbour.
        const uint32_t rb = ((rb_ + (d & 0xFF00FFu) * inv) >> 8) & 0xFF00FFu;
        const uint32_t g = ((g_ + (d & 0x00FF00u) * inv) >> 8) & 0x00FF00u;
        row[x] = 0xFF000000u | rb | g;
    }
}

}  // namespace engine
