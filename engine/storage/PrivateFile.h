#pragma once

#include <optional>
#include <string>

namespace engine {

// Files readable by the user alone (mode 0600 whatever the umask).

enum class PrivateReadStatus { Ok, Missing, Failed };

struct PrivateRead {
    PrivateReadStatus status = PrivateReadStatus::Missing;
    std::string bytes;
    std::string error;  // why it failed
};

// Reads a regular file of at most `maxBytes`; a file others may read is narrowed to 0600.
PrivateRead ReadPrivateFile(const std::string& path, size_t maxBytes);

// Replaces `path` atomically: a 0600 temporary beside it, written, synced, renamed over it, and
// the directory synced. On failure the old file stays and no temporary is left.
bool WritePrivateFile(const std::string& path, const std::string& bytes, std::string& error);

// Removes the temporaries a WritePrivateFile of `path` left behind when the process was killed
// mid-write (each holds a copy of what was being written); answers how many it removed.
int RemoveLeftoverTemporaries(const std::string& path);

}  // namespace engine
