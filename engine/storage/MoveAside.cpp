/*
 * Renames an unusable file to a free, timestamped name beside it. The main file moves first and
 * its companions follow, so a failed rename of the main file leaves everything where it was.
 */
#include "engine/storage/MoveAside.h"

#include "engine/storage/StorageFiles.h"

#include <chrono>
#include <ctime>
#include <filesystem>

namespace engine {

namespace {

namespace fs = std::filesystem;

// Sixteen characters without colons; gmtime_r fills the caller's struct, not a shared one.
std::string UtcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &utc);
    return buf;
}

// Whatever is there counts, a dangling symbolic link too.
bool Taken(const std::string& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

}  // namespace

bool MoveAside(const std::string& path, std::string& movedTo, std::initializer_list<const char*> companions) {
    if (!Taken(path)) return false;  // nothing there to move: the fault is elsewhere
    const std::string base = path + kCorruptSuffix + UtcStamp();
    // A name is free only if its companion names are too, so no companion lands on an earlier one.
    auto free = [&](const std::string& target) {
        if (Taken(target)) return false;
        for (const char* companion : companions)
            if (Taken(target + companion)) return false;
        return true;
    };
    std::string target = base;
    // Two moves within one second share a stamp: the second gets "-1", the third "-2".
    for (int n = 1; !free(target); ++n) target = base + "-" + std::to_string(n);

    std::error_code ec;
    fs::rename(path, target, ec);
    if (ec) return false;
    // The suffix follows the whole new name, so the pair still matches: target and target-wal.
    for (const char* companion : companions)
        if (Taken(path + companion)) fs::rename(path + companion, target + companion, ec);
    movedTo = target;
    return true;
}

}  // namespace engine
