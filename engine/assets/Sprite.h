#pragma once

#include "engine/assets/AssetTexts.h"

#include <memory>
#include <string>

namespace engine {

// A picture the UI shows, known by name; the window front end loads its pixels by that name.
struct Sprite {
    static constexpr const char* kKind = kSpriteKind;
    std::string name;
};

using SpriteHandle = std::shared_ptr<const Sprite>;

}  // namespace engine
