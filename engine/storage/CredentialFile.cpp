/*
 * Turns a map of secrets into text and back. Encoding writes a header, one line of two hex fields
 * per secret and a closing line with the count. Decoding splits the text into lines, checks the
 * frame and the count, and only then decodes the entries. Any mismatch rejects the whole text, so
 * a caller never gets part of the secrets.
 */
#include "engine/storage/CredentialFile.h"

#include "engine/storage/StorageFiles.h"

#include <charconv>
#include <vector>

namespace engine {

namespace {

constexpr char kHex[] = "0123456789abcdef";

void AppendHex(std::string& out, std::string_view bytes) {
    for (char c : bytes) {
        // Through unsigned char, because a negative char would shift to a negative index. Byte
        // 0xAF gives "af".
        auto u = static_cast<unsigned char>(c);
        out += kHex[u >> 4];
        out += kHex[u & 15];
    }
}

// Accepts just what AppendHex writes: uppercase digits give -1 and so reject the text.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// An empty field is valid and gives an empty string, so empty names and values survive the round
// trip.
std::optional<std::string> FromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string out;
    out.reserve(hex.size() / 2);
    for (size_t i = 0; i < hex.size(); i += 2) {
        int hi = HexDigit(hex[i]);
        int lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi << 4 | lo);
    }
    return out;
}

}  // namespace

std::string EncodeCredentials(const CredentialMap& secrets) {
    std::string out = std::string(kCredentialsHeader) + "\n";
    for (const auto& [name, value] : secrets) {
        AppendHex(out, name);
        out += ' ';
        AppendHex(out, value);
        out += '\n';
    }
    out += std::string(kCredentialsEnd) + " " + std::to_string(secrets.size()) + "\n";
    return out;
}

std::optional<CredentialMap> DecodeCredentials(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        size_t end = text.find('\n');
        if (end == std::string_view::npos) return std::nullopt;  // every line ends in a newline
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // An empty map still makes two lines, the header and the closing line with count 0.
    if (lines.size() < 2 || lines.front() != kCredentialsHeader) return std::nullopt;

    std::string_view last = lines.back();
    std::string_view endWord = kCredentialsEnd;
    // Needs the end word, a space and at least one character after it; this also keeps the index
    // below in range.
    if (last.size() <= endWord.size() + 1 || last.substr(0, endWord.size()) != endWord || last[endWord.size()] != ' ')
        return std::nullopt;
    std::string_view countText = last.substr(endWord.size() + 1);
    size_t count = 0;
    auto [ptr, ec] = std::from_chars(countText.data(), countText.data() + countText.size(), count);
    // The number must fill the rest of the line and match the entries: 5 lines hold 3 secrets, so
    // the count must be 3. A file cut short or missing a line fails here or above.
    if (ec != std::errc{} || ptr != countText.data() + countText.size() || count != lines.size() - 2)
        return std::nullopt;

    CredentialMap secrets;
    for (size_t i = 1; i + 1 < lines.size(); ++i) {
        size_t space = lines[i].find(' ');
        if (space == std::string_view::npos) return std::nullopt;
        auto name = FromHex(lines[i].substr(0, space));
        auto value = FromHex(lines[i].substr(space + 1));
        // emplace reports a name already present, so a repeated name rejects the text instead of
        // one value winning.
        if (!name || !value || !secrets.emplace(std::move(*name), std::move(*value)).second) return std::nullopt;
    }
    return secrets;
}

}  // namespace engine
