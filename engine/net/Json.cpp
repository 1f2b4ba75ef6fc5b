/*
 * Reads values out of JSON sent by a peer, falling back to defaults on a missing key or wrong
 * type, and parses and writes JSON text. Lookups by key go through Find, which gives nullptr both
 * for a missing key and for a value that is not an object, so the accessors need a single check.
 * Those returning a reference point into the caller's value or at a shared static fallback; the
 * former lasts only while that value lives unchanged.
 */
#include "engine/net/Json.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

namespace {

const Json& Null() {
    static const Json value;
    return value;
}

const Json& EmptyObject() {
    static const Json value = Json::object();
    return value;
}

const Json* Find(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// The number as a whole value within [lo, hi], or 0 when it is no number or does not fit.
template <typename T>
T WholeNumber(const Json* v) {
    constexpr auto lo = std::numeric_limits<T>::min();
    constexpr auto hi = std::numeric_limits<T>::max();
    if (v == nullptr) return 0;
    // Tested before is_number_integer, which is true for unsigned values too: reading one above
    // the int64 maximum as signed would change its value.
    if (v->is_number_unsigned()) {
        auto u = v->get<std::uint64_t>();
        return u <= static_cast<std::uint64_t>(hi) ? static_cast<T>(u) : 0;
    }
    if (v->is_number_integer()) {
        auto i = v->get<std::int64_t>();
        return i >= lo && i <= hi ? static_cast<T>(i) : 0;
    }
    if (v->is_number_float()) {
        // Truncating before the range test lets a fraction at the edge through: for int,
        // 2147483647.9 becomes 2147483647 and fits, while 2147483648.0 gives 0.
        double d = std::trunc(v->get<double>());
        // [lo, -lo) is exactly the range of T, and both bounds are exact as doubles.
        if (std::isfinite(d) && d >= static_cast<double>(lo) && d < -static_cast<double>(lo)) {
            return static_cast<T>(d);
        }
    }
    return 0;
}

// Counts open brackets in the raw text without checking that they match, which is left to the
// parser. With maxDepth 2, "[[1],[2]]" passes because the depth falls back to 1 between the inner
// arrays, and "[[[" fails at its third bracket. Brackets inside strings do not count.
bool NestingWithin(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

}  // namespace

bool JsonRead::Has(const Json& object, std::string_view key) { return Find(object, key) != nullptr; }

std::string JsonRead::Text(const Json& object, std::string_view key) {
    const Json* v = Find(object, key);
    return v != nullptr && v->is_string() ? v->get<std::string>() : std::string();
}

int JsonRead::Int(const Json& object, std::string_view key) { return WholeNumber<int>(Find(object, key)); }

long long JsonRead::Long(const Json& object, std::string_view key) {
    return WholeNumber<long long>(Find(object, key));
}

double JsonRead::Number(const Json& object, std::string_view key) {
    const Json* v = Find(object, key);
    if (v == nullptr || !v->is_number()) return 0.0;
    double d = v->get<double>();
    return std::isfinite(d) ? d : 0.0;
}

bool JsonRead::Bool(const Json& object, std::string_view key) {
    const Json* v = Find(object, key);
    return v != nullptr && v->is_boolean() && v->get<bool>();
}

const Json& JsonRead::Field(const Json& object, std::string_view key) {
    const Json* v = Find(object, key);
    return v != nullptr ? *v : Null();
}

const Json& JsonRead::Object(const Json& object, std::string_view key) {
    const Json* v = Find(object, key);
    return v != nullptr && v->is_object() ? *v : EmptyObject();
}

std::size_t JsonRead::Count(const Json& array) { return array.is_array() ? array.size() : 0; }

const Json& JsonRead::At(const Json& array, std::size_t index) {
    return array.is_array() && index < array.size() ? array[index] : Null();
}

std::optional<Json> JsonParse(std::string_view text, int maxDepth) {
    // Must run before the parse, so that text nested too deeply never becomes a value.
    if (!NestingWithin(text, maxDepth)) return std::nullopt;
    // With exceptions turned off, bad input comes back as a discarded value, hence the test below.
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

std::string JsonDump(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
