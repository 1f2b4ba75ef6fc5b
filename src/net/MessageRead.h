#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// Reading the server's messages. Their scalar values are texts, numbers included; a value that is
// missing, of another type or not a number reads as "" or 0, so a handler always carries on.
struct MessageRead {
    using Json = nlohmann::ordered_json;

    static bool Has(const Json& message, std::string_view key);
    static std::string Text(const Json& message, std::string_view key);
    // A 32-bit decimal integer given as text.
    static int Int(const Json& message, std::string_view key);
    // A decimal float given as text ("." as separator).
    static float Float(const Json& message, std::string_view key);
    // The object at `key`; an empty object unless it is one.
    static const Json& Object(const Json& message, std::string_view key);
    // Records of the array at `key`: 0 and an empty object for anything else.
    static std::size_t Count(const Json& message, std::string_view key);
    static const Json& At(const Json& message, std::string_view key, std::size_t index);
};
