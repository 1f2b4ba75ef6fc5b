// Message texts through the JSON helpers: parse with the nesting bound, read every value the way
// the handlers read them, and write back.

#include "FuzzTarget.h"

#include "engine/net/Json.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using engine::Json;
using engine::JsonRead;

// Both parses use this bound and the accepted tree is measured against it. A scalar counts 0, [1]
// counts 1 and [[]] counts 2, so 64 nested arrays pass and 65 must be refused.
constexpr int kMaxDepth = 64;

// Levels of arrays and objects, counted without recursion (a scalar is 0).
int Depth(const Json& root) {
    int deepest = 0;
    // Each entry pairs a value with the number of containers around it. For [[1]] the outer array
    // enters with 0 and gives 1, the inner enters with 1 and gives 2, and the number is skipped,
    // so the result is 2.
    std::vector<std::pair<const Json*, int>> open{{&root, 0}};
    while (!open.empty()) {
        auto [value, depth] = open.back();
        open.pop_back();
        if (!value->is_structured()) continue;
        deepest = std::max(deepest, depth + 1);
        for (const Json& child : *value) open.emplace_back(&child, depth + 1);
    }
    return deepest;
}

// Every reader on every key of every object, and At on every element, at every level.
void ReadAll(const Json& root) {
    std::vector<const Json*> open{&root};
    while (!open.empty()) {
        const Json* value = open.back();
        open.pop_back();
        if (value->is_object()) {
            for (auto it = value->begin(); it != value->end(); ++it) {
                const std::string& key = it.key();
                if (!JsonRead::Has(*value, key)) fuzz::Fail("a key of the object is not found", key);
                (void)JsonRead::Text(*value, key);
                (void)JsonRead::Int(*value, key);
                (void)JsonRead::Long(*value, key);
                const double number = JsonRead::Number(*value, key);
                // NaN is the one value that differs from itself.
                if (number != number) fuzz::Fail("Number read NaN", key);
                (void)JsonRead::Bool(*value, key);
                (void)JsonRead::Object(*value, key);
                // Compared by address, so an equal copy or a fallback value does not pass for the
                // stored one.
                if (&JsonRead::Field(*value, key) != &*it) fuzz::Fail("Field is not the value of its key", key);
                open.push_back(&*it);
            }
            (void)JsonRead::Count(*value);
        } else if (value->is_array()) {
            const std::size_t n = JsonRead::Count(*value);
            if (n != value->size()) fuzz::Fail("Count differs from the array's size");
            // Runs one index past the end on purpose: with two elements, 0 and 1 are queued for
            // the walk and 2 must read as null.
            for (std::size_t i = 0; i <= n; ++i) {
                const Json& element = JsonRead::At(*value, i);
                if (i == n && !element.is_null()) fuzz::Fail("At past the end is not null");
                if (i < n) open.push_back(&element);
            }
            (void)JsonRead::Text(*value, "0");
        } else {
            (void)JsonRead::Int(*value, "x");
            (void)JsonRead::Count(*value);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    const auto parsed = engine::JsonParse(text, kMaxDepth);
    // Refused text is an ordinary outcome; only accepted text has properties to check.
    if (!parsed) return 0;
    if (Depth(*parsed) > kMaxDepth) fuzz::Fail("a value deeper than the bound was taken");

    ReadAll(*parsed);

    const std::string dumped = engine::JsonDump(*parsed);
    const auto again = engine::JsonParse(dumped, kMaxDepth);
    if (!again) fuzz::Fail("written JSON does not parse", dumped);
    // Values are compared and not texts, because spacing and escapes in the input may differ from
    // what the dump writes.
    if (*again != *parsed) fuzz::Fail("written JSON reads back different", dumped);
    return 0;
}
