/*
 * Cuts a path at its slashes into views of the caller's text, which must outlive them.
 */
#include "engine/core/ObjectPath.h"

namespace engine {

std::vector<std::string_view> SplitObjectPath(std::string_view path) {
    std::vector<std::string_view> segments;
    size_t start = 0;
    // The <= lets "a/" yield its last, empty name.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        segments.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return segments;
}

}  // namespace engine
