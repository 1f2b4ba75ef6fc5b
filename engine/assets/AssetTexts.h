#pragma once

namespace engine {

// Words of the asset registry's messages: `unknown sprite "icon_axe"`.
inline constexpr const char* kAssetUnknown = "unknown";
inline constexpr const char* kAssetTaken = "is registered twice";
inline constexpr const char* kAssetNameless = "without a name";

// Kinds as messages name them.
inline constexpr const char* kSpriteKind = "sprite";
inline constexpr const char* kTextureKind = "texture";
inline constexpr const char* kAudioClipKind = "audio clip";

}  // namespace engine
