#pragma once

#include <initializer_list>
#include <string>

namespace engine {

// Renames a file that cannot be used out of the way, to <path>.corrupt-<UTC timestamp> (with "-1",
// "-2"... added when that name is taken), so that nothing in it is lost and a fresh file can take
// its place. Each of `companions` (suffixes such as "-wal") names a file that belongs with it and
// moves along under the new name. False when nothing is at `path` or the rename failed.
bool MoveAside(const std::string& path, std::string& movedTo, std::initializer_list<const char*> companions = {});

}  // namespace engine
