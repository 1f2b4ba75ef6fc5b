/*
 * Picks the data directory from the first source that is set, treating an empty environment
 * variable like a missing one; without HOME the path starts at the working directory.
 */
#include "app/DataDirectory.h"

#include <cstdlib>

namespace {
constexpr const char* kClientFolder = "survival-client";
}

std::string ResolveDataDirectory(const std::string& overrideDir) {
    if (!overrideDir.empty()) return overrideDir;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/" + kClientFolder;
    const char* home = std::getenv("HOME");
    std::string base = (home && *home) ? std::string(home) : std::string(".");
    return base + "/.local/share/" + kClientFolder;
}
