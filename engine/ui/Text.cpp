/*
 * Gives a label's displayed text as coloured runs or as one plain string, reading tags only while
 * richText is on.
 */
#include "engine/ui/Text.h"

#include "engine/ui/RichText.h"

namespace engine {

std::vector<TextRun> Text::Runs() const {
    if (richText) return ParseRichText(text, color);
    if (text.empty()) return {};
    return {TextRun{text, color}};
}

std::string Text::visibleText() const {
    if (!richText) return text;
    std::string out;
    for (const TextRun& run : Runs()) out += run.text;
    return out;
}

}  // namespace engine
