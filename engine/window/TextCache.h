#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "engine/math/Color.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// Rendered text pieces, kept between frames: laying out glyphs in software is the costly part of
// a frame, and most texts do not change from one frame to the next. Pieces unused for a while are
// dropped. Owns the TTF library's reference and the fonts by size.
class TextCache {
public:
    struct Piece {
        SDL_Texture* texture = nullptr;  // null for an empty text
        int width = 0;
        int height = 0;
    };

    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // False (with the reason in `error()`) when the font could not be loaded: text is then skipped.
    bool ready() const { return ready_; }
    const std::string& error() const { return error_; }

    // The text drawn in `color` at `size` pixels (alpha applied when drawn).
    Piece Get(const std::string& text, int size, Color color);
    // The line height of the font at `size`.
    int LineHeight(int size);
    // Drops the pieces not used during the last few frames; call once a frame.
    void EndFrame();
    // Pieces must be re-made for another renderer.
    void Clear();
    void SetRenderer(SDL_Renderer* renderer);

private:
    TTF_Font* Font(int size);

    using Key = std::tuple<std::string, int, uint32_t>;
    struct Entry {
        Piece piece;
        uint64_t lastUsed = 0;
    };

    SDL_Renderer* renderer_;
    bool ready_ = false;
    std::string error_;
    std::map<int, TTF_Font*> fonts_;
    std::map<Key, Entry> pieces_;
    uint64_t frame_ = 0;
};

}  // namespace engine
