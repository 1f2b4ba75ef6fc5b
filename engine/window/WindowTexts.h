/*
 * Fixed strings for the window code: the font path, the window title and the wording of its error
 * messages.
 */
#pragma once

namespace engine {

// Texts and files of the window front end.
namespace window_texts {
inline constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kWindowTitle = "survival-client";
// The texts ending in a colon and a space are prefixes: the caller appends the reason directly.
inline constexpr const char* kNoDisplay = "no display: ";
inline constexpr const char* kCannotDraw = "cannot draw off-screen: ";
inline constexpr const char* kCannotLoadFont = "cannot load the font ";
inline constexpr const char* kCannotSavePng = "cannot write the PNG ";
inline constexpr const char* kNotARegularFile = "not a regular file; only a new file or a regular one is replaced";
inline constexpr const char* kBadScreenshotPath = "no file name for the screenshot";
}  // namespace window_texts

}  // namespace engine
