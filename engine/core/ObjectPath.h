#pragma once

#include <string_view>
#include <vector>

namespace engine {

// The names of a "/"-separated object path ("a/b" -> {"a", "b"}; empty names kept, so "a//b"
// and "a/" match nothing).
std::vector<std::string_view> SplitObjectPath(std::string_view path);

}  // namespace engine
