#pragma once

namespace engine {

// Graphics device name and memory when nothing is drawn.
inline constexpr const char* kHeadlessGraphicsDevice = "headless";
// Reported where the machine does not say.
inline constexpr const char* kUnknownText = "unknown";
// The desktop's program for opening an address in the user's browser.
inline constexpr const char* kWebPageOpener = "xdg-open";
// Why an unscripted stand-in refuses: this machine has no ads network and no store.
inline constexpr const char* kNoAdFill = "no ads on this device";
inline constexpr const char* kStoreUnavailable = "no store on this device";

}  // namespace engine
