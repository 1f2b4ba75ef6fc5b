#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace engine {

// The stored kinds; the numbers are the file's `kind` column.
enum class PrefKind : int { Int = 0, Float = 1, Text = 2 };

// Alternatives in PrefKind order.
using PrefValue = std::variant<int, float, std::string>;
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

inline PrefKind KindOf(const PrefValue& value) { return static_cast<PrefKind>(value.index()); }

}  // namespace engine
