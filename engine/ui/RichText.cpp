/*
 * Turns tagged text into coloured runs in one pass from left to right. ParseRichText gathers plain
 * characters in a pending string and keeps the open colours on a stack; ParseColorValue decides
 * whether a tag's value is a colour. Each accepted tag first flushes the pending text in the
 * colour that held until then, and only then changes the stack. Whatever is not accepted stays in
 * the text as ordinary characters.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <utility>

namespace engine {

namespace {

constexpr std::string_view kOpenTag = "<color=";
constexpr std::string_view kCloseTag = "</color>";

struct NamedColor {
    std::string_view name;
    uint32_t rgb;
};
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"aqua", 0x00ffff},     {"black", 0x000000},  {"blue", 0x0000ff},    {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},     {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff}, {"green", 0x008000},
    {"grey", 0x808080},     {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},   {"magenta", 0xff00ff},
    {"maroon", 0x800000},   {"navy", 0x000080},   {"olive", 0x808000},   {"orange", 0xffa500},
    {"purple", 0x800080},   {"red", 0xff0000},    {"silver", 0xc0c0c0},  {"teal", 0x008080},
    {"white", 0xffffff},    {"yellow", 0xffff00},
}};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter: std::tolower is undefined for negative values, which a plain char holding
    // a UTF-8 byte can have.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool StartsWithIgnoreCase(std::string_view s, size_t at, std::string_view prefix) {
    // `at` must not exceed s.size(), or the unsigned subtraction wraps round to a huge length.
    return s.size() - at >= prefix.size() && EqualsIgnoreCase(s.substr(at, prefix.size()), prefix);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

float Channel(uint32_t v) { return static_cast<float>(v) / 255.0f; }

bool ParseHex(std::string_view digits, Color& out) {
    const size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    const bool shortForm = n <= 4;
    const size_t channels = shortForm ? n : n / 2;
    // Alpha starts at 255, so forms without alpha digits come out opaque.
    std::array<uint32_t, 4> c{0, 0, 0, 255};
    for (size_t i = 0; i < channels; ++i) {
        if (shortForm) {
            const int d = HexDigit(digits[i]);
            if (d < 0) return false;
            // Times 17 doubles the digit: 'f' becomes 0xff (255) and '8' becomes 0x88 (136).
            c[i] = static_cast<uint32_t>(d * 17);
        } else {
            const int hi = HexDigit(digits[2 * i]);
            const int lo = HexDigit(digits[2 * i + 1]);
            if (hi < 0 || lo < 0) return false;
            c[i] = static_cast<uint32_t>(hi * 16 + lo);
        }
    }
    out = {Channel(c[0]), Channel(c[1]), Channel(c[2]), Channel(c[3])};
    return true;
}

}  // namespace

bool ParseColorValue(std::string_view value, Color& out) {
    // One matching pair of quotes is dropped, so "red" in quotes works; the size check keeps a
    // lone quote from counting as both ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (!value.empty() && value.front() == '#') return ParseHex(value.substr(1), out);
    for (const NamedColor& named : kNamedColors) {
        if (EqualsIgnoreCase(value, named.name)) {
            out = {Channel(named.rgb >> 16), Channel((named.rgb >> 8) & 0xff), Channel(named.rgb & 0xff), 1.0f};
            return true;
        }
    }
    return false;
}

// For example, "a<color=red>b</color>c" gives three runs, while "a<color=red></color>b" gives the
// single run "ab", because nothing was pending inside the tag and both letters have the base
// colour.
std::vector<TextRun> ParseRichText(std::string_view text, Color base) {
    std::vector<TextRun> runs;
    std::vector<Color> open;
    std::string pending;

    auto current = [&] {
        if (open.empty()) return base;
        Color c = open.back();
        c.a *= base.a;
        return c;
    };
    // Must run before the stack changes, since it colours the pending text with whatever is open
    // now.
    auto flush = [&] {
        if (pending.empty()) return;
        const Color c = current();
        if (!runs.empty() && runs.back().color == c)
            runs.back().text += pending;
        else
            runs.push_back({std::move(pending), c});
        pending.clear();
    };

    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            if (StartsWithIgnoreCase(text, i, kOpenTag)) {
                const size_t valueAt = i + kOpenTag.size();
                // Stopping at '<' as well as '>' keeps an unfinished tag from swallowing the next
                // one: in "<color=<color=red>x" the first part is shown and the second still
                // colours the x.
                const size_t end = text.find_first_of("<>", valueAt);
                Color c;
                if (end != std::string_view::npos && text[end] == '>' &&
                    ParseColorValue(text.substr(valueAt, end - valueAt), c)) {
                    flush();
                    open.push_back(c);
                    i = end + 1;
                    continue;
                }
            } else if (!open.empty() && StartsWithIgnoreCase(text, i, kCloseTag)) {
                flush();
                open.pop_back();
                i += kCloseTag.size();
                continue;
            }
        }
        // A rejected tag ends up here too: only its '<' is taken, and the scan goes on with the
        // character after it.
        pending += text[i];
        ++i;
    }
    flush();
    return runs;
}

}  // namespace engine
