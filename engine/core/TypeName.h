#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// The demangled class name without its namespaces ("engine::Transform" -> "Transform").
std::string ShortTypeName(const std::type_info& type);

}  // namespace engine
