/*
 * Picks single values out of "name, separator, value" text such as /proc/cpuinfo. Each reader asks
 * Field for a line by name and then checks or converts the value. Field returns views into the
 * caller's text, so the readers copy what they return. A missing or unusable value gives nullopt.
 */
#include "engine/services/ProcText.h"

#include <charconv>

namespace engine {

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The value of the first "name <sep> value" line whose trimmed name is `name`.
std::optional<std::string_view> Field(std::string_view text, std::string_view name, char sep) {
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // The first separator splits the line, so a value may hold more of them; a line without
        // one is skipped.
        size_t at = line.find(sep);
        if (at == std::string_view::npos) continue;
        if (Trim(line.substr(0, at)) == name) return Trim(line.substr(at + 1));
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> CpuModelFromCpuinfo(std::string_view cpuinfo) {
    // The names are tried in order of preference, each over the whole text, so "model name" wins
    // even when "Hardware" stands earlier. An empty value moves on to the next name.
    for (std::string_view name : {"model name", "Hardware", "Processor", "cpu model"}) {
        auto value = Field(cpuinfo, name, ':');
        if (value && !value->empty()) return std::string(*value);
    }
    return std::nullopt;
}

std::optional<int> MemTotalMbFromMeminfo(std::string_view meminfo) {
    auto value = Field(meminfo, "MemTotal", ':');
    if (!value) return std::nullopt;
    long long kb = 0;
    auto [end, ec] = std::from_chars(value->data(), value->data() + value->size(), kb);
    if (ec != std::errc{} || kb < 0) return std::nullopt;
    // from_chars stops at the first character that is not a digit, so what follows the number must
    // be the unit: "16384256 kB" leaves "kB", and 16384256 / 1024 gives 16000, rounded down.
    std::string_view unit = Trim(std::string_view(end, value->data() + value->size() - end));
    if (unit != "kB") return std::nullopt;
    return static_cast<int>(kb / 1024);
}

std::optional<std::string> PrettyNameFromOsRelease(std::string_view osRelease) {
    auto value = Field(osRelease, "PRETTY_NAME", '=');
    if (!value) return std::nullopt;
    std::string_view v = *value;
    // Quotes come off only as a matching pair. The size check matters for a lone quote, which is
    // its own first and last character and would make size() - 2 wrap around.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
    if (v.empty()) return std::nullopt;
    return std::string(v);
}

}  // namespace engine
