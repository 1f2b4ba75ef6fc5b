#pragma once

#include "engine/math/Color.h"

#include <string>

namespace engine {

// A stretch of displayed text in one colour.
struct TextRun {
    std::string text;
    Color color;

    bool operator==(const TextRun&) const = default;
};

}  // namespace engine
