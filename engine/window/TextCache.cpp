/*
 * Turns strings into textures and keeps them by text, size and colour. Get makes a piece on first
 * use and stamps it with the current frame; EndFrame advances the frame count and destroys what
 * has gone unstamped too long. Each font is opened on first use of its size and stays open until
 * the destructor. Textures belong to the renderer, so the cache must be cleared or destroyed while
 * that renderer still exists.
 */
#include "engine/window/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/window/WindowTexts.h"

namespace engine {

namespace {
constexpr uint64_t kKeepFrames = 120;
constexpr int kMinSize = 4;
constexpr int kMaxSize = 200;

uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    if (TTF_Init() != 0) {
        error_ = std::string(window_texts::kCannotLoadFont) + TTF_GetError();
        return;
    }
    ready_ = true;
    // Font answers null until ready_ is set, so the flag goes up before this trial load and comes
    // down again if it fails.
    if (!Font(14)) {
        ready_ = false;
        error_ = std::string(window_texts::kCannotLoadFont) + window_texts::kFontFile + ": " + TTF_GetError();
    }
}

TextCache::~TextCache() {
    Clear();
    // Fonts have to be closed before TTF_Quit shuts the library down.
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
    fonts_.clear();
    if (TTF_WasInit()) TTF_Quit();
}

TTF_Font* TextCache::Font(int size) {
    if (!ready_) return nullptr;
    size = std::clamp(size, kMinSize, kMaxSize);
    auto it = fonts_.find(size);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(window_texts::kFontFile, size);
    // A failed open is not stored, so the next call for that size tries again.
    if (font) fonts_.emplace(size, font);
    return font;
}

int TextCache::LineHeight(int size) {
    TTF_Font* font = Font(size);
    return font ? TTF_FontLineSkip(font) : size;
}

// The cache keeps ownership of the returned texture; it stays valid until EndFrame drops the piece
// or Clear runs.
TextCache::Piece TextCache::Get(const std::string& text, int size, Color color) {
    if (text.empty() || !renderer_) return {};
    TTF_Font* font = Font(size);
    if (!font) return {};
    // The alpha is applied when drawing, so fading texts share their pieces.
    const uint32_t rgb = (uint32_t{Byte(color.r)} << 16) | (uint32_t{Byte(color.g)} << 8) | Byte(color.b);
    // The size is clamped as in Font, so sizes 2 and 4 share one piece.
    Key key{text, std::clamp(size, kMinSize, kMaxSize), rgb};
    auto it = pieces_.find(key);
    if (it == pieces_.end()) {
        Piece piece;
        SDL_Color c{Byte(color.r), Byte(color.g), Byte(color.b), 255};
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), c)) {
            piece.texture = SDL_CreateTextureFromSurface(renderer_, s);
            piece.width = s->w;
            piece.height = s->h;
            SDL_FreeSurface(s);
            if (piece.texture) SDL_SetTextureBlendMode(piece.texture, SDL_BLENDMODE_BLEND);
        }
        // A failed rendering is stored too, with a null texture, so it is not tried again every
        // frame.
        it = pieces_.emplace(std::move(key), Entry{piece, frame_}).first;
    }
    it->second.lastUsed = frame_;
    return it->second.piece;
}

void TextCache::EndFrame() {
    ++frame_;
    for (auto it = pieces_.begin(); it != pieces_.end();) {
        // A piece last used in frame 10 survives the count of 130 and goes at 131.
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            if (it->second.piece.texture) SDL_DestroyTexture(it->second.piece.texture);
            it = pieces_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextCache::Clear() {
    for (auto& [key, entry] : pieces_)
        if (entry.piece.texture) SDL_DestroyTexture(entry.piece.texture);
    pieces_.clear();
}

void TextCache::SetRenderer(SDL_Renderer* renderer) {
    // Must come before the pointer changes, and while the old renderer is still alive.
    Clear();
    renderer_ = renderer;
}

}  // namespace engine
