#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/TextRun.h"

#include <string>
#include <vector>

namespace engine {

// Where a label's lines sit across its rectangle (they are centred vertically either way).
enum class TextAlignment { Centre, Left };

// A label. With `richText` colour tags in `text` colour parts of it (see RichText.h); without,
// the text is shown exactly as typed, markup included. `color`'s alpha fades the whole label.
class Text final : public Graphic {
public:
    Text() { color = Color::black(); }

    std::string text;
    int fontSize = 14;
    bool richText = true;
    TextAlignment alignment = TextAlignment::Centre;

    // What is displayed, run by run.
    std::vector<TextRun> Runs() const;
    // What is displayed, without its colours.
    std::string visibleText() const;
};

}  // namespace engine
