#pragma once

#include <cstdint>

#include "engine/math/Color.h"

struct SDL_Surface;

namespace engine {

// Writes runs of one colour along the rows of a 32-bit surface: an opaque colour as it is, a
// see-through one mixed with what lies beneath. SDL's software renderer tests every pixel of a
// triangle's bounding box and blends channel by channel; a frame of solid shapes is mostly long
// runs, which this fills at the speed of memory.
class SpanPainter {
public:
    SpanPainter(SDL_Surface* surface, Color c);

    bool visible() const { return weight_ > 0; }
    // Pixels x0 up to (not including) x1 of row y (SDL's rows, y down); both within the surface.
    void Fill(int y, int x0, int x1) const;

private:
    SDL_Surface* surface_;
    uint32_t colour_ = 0;
    uint32_t weight_ = 0;  // of the colour, in 256ths
    uint32_t rb_ = 0, g_ = 0;  // the colour's red-blue and green parts, weighted
};

}  // namespace engine
