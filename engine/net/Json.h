#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Message objects keep their keys in the order they were added, so what the game builds goes out
// on the wire in that order.
using Json = nlohmann::ordered_json;

// Reading what a peer sent: a key that is missing, or holds the wrong type, reads as empty text,
// 0, false or an empty object instead of failing. None of these throw.
struct JsonRead {
    static bool Has(const Json& object, std::string_view key);
    // The text at `key`; "" unless it is a string.
    static std::string Text(const Json& object, std::string_view key);
    // The number at `key`, truncated toward zero; 0 unless it is a number that fits.
    static int Int(const Json& object, std::string_view key);
    static long long Long(const Json& object, std::string_view key);
    // The number at `key`; 0 unless it is a finite number.
    static double Number(const Json& object, std::string_view key);
    static bool Bool(const Json& object, std::string_view key);
    // The value at `key` whatever its type; null when missing.
    static const Json& Field(const Json& object, std::string_view key);
    // The object at `key`; an empty object unless it is one.
    static const Json& Object(const Json& object, std::string_view key);
    // Elements of an array; 0 and null for anything else or past the end.
    static std::size_t Count(const Json& array);
    static const Json& At(const Json& array, std::size_t index);
};

// How deep arrays and objects read from outside may nest: walking and copying a value recurses once
// a level, so a deeper text could overflow the stack.
inline constexpr int kJsonMaxDepth = 64;

// Reading a message text: empty when it is not JSON or nests deeper than `maxDepth` arrays and
// objects.
std::optional<Json> JsonParse(std::string_view text, int maxDepth = kJsonMaxDepth);

// Writing messages: text that is not valid UTF-8 (a name cut in the middle of a letter) is sent
// with U+FFFD in place of the bad bytes instead of throwing.
std::string JsonDump(const Json& value);

}  // namespace engine
