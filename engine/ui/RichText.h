#pragma once

#include "engine/math/Color.h"
#include "engine/ui/TextRun.h"

#include <string_view>
#include <vector>

namespace engine {

// Splits text with colour tags into coloured runs: `<color=#RRGGBB>` (also #RGB, #RGBA,
// #RRGGBBAA, or a colour name such as red) opens a colour, `</color>` closes the latest one;
// tags nest and an unclosed tag lasts to the end. Text outside tags has `base`; a run's alpha
// is its colour's alpha times `base.a`, so fading the text fades every run. Anything that is
// not a well-formed colour tag (another tag, a bad value, a `</color>` with nothing open) is
// shown as typed. Adjacent runs of one colour are merged; empty ones dropped.
std::vector<TextRun> ParseRichText(std::string_view text, Color base);

// A tag's colour value: "#RRGGBB", "#RRGGBBAA", "#RGB", "#RGBA" or a name ("red", "orange"),
// in any case. False when it is none of these.
bool ParseColorValue(std::string_view value, Color& out);

}  // namespace engine
