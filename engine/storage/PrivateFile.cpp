/*
 * Reads and replaces small files that only their owner may access. A write goes to a temporary in
 * the same directory, which takes the target's name only once its contents are synced, so a reader
 * finds either the old file or the complete new one. A process killed before the rename leaves
 * that temporary behind, and RemoveLeftoverTemporaries recognises it by the same name pattern.
 */
#include "engine/storage/PrivateFile.h"

#include "engine/services/Log.h"
#include "engine/services/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>

namespace engine {

namespace {

// mkostemp fills in the Xs; kTempStem is what every temporary's name has after the file's.
constexpr char kTempSuffix[] = ".tmp-XXXXXX";
// Must stay the fixed start of kTempSuffix, or leftovers are no longer recognised.
constexpr std::string_view kTempStem = ".tmp-";

// Reads errno, so call it right after the failing call, before another one can overwrite it.
std::string Why(const char* step) { return std::string(step) + ": " + std::strerror(errno); }

bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    // write may take fewer bytes than offered: if 4 of 10 are taken, the next call starts at
    // offset 4 with 6 left. An interrupted call is simply repeated.
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// "a/b" gives "a", "/b" gives "/" and a bare "b" gives ".".
std::string DirectoryOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

}  // namespace

PrivateRead ReadPrivateFile(const std::string& path, size_t maxBytes) {
    PrivateRead result;
    RegularFile file = RegularFile::Open(path, O_RDONLY | O_NOFOLLOW);
    if (file.status() == RegularFile::Status::Missing) return result;
    // Set early so that each return before the last line reports a failure.
    result.status = PrivateReadStatus::Failed;
    if (!file.ok()) {
        result.error = file.error();
        return result;
    }
    struct stat st {};
    if (::fstat(file.fd(), &st) != 0) {
        result.error = Why("stat");
        return result;
    }
    // 0077 covers the group and other bits: 0644 leaves 0044 and is narrowed, 0600 leaves 0. A
    // failed chmod only warns, and the read goes on.
    if ((st.st_mode & 0077) != 0) {
        if (::fchmod(file.fd(), 0600) == 0) {
            Log::Warn("{} could be read by others; narrowed it to the user alone", path);
        } else {
            Log::Warn("{} can be read by others and could not be narrowed: {}", path, std::strerror(errno));
        }
    }
    if (!file.ReadAll(result.bytes, maxBytes, result.error)) return result;
    result.status = PrivateReadStatus::Ok;
    return result;
}

bool WritePrivateFile(const std::string& path, const std::string& bytes, std::string& error) {
    std::string temp = path + kTempSuffix;
    // Fills the Xs in place, so `temp` holds the real name from here on.
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        error = Why("create a temporary file");
        return false;
    }
    bool ok = true;
    if (::fchmod(fd, 0600) != 0) {
        error = Why("set mode 0600");
        ok = false;
    } else if (!WriteAll(fd, bytes)) {
        error = Why("write");
        // Syncing must come before the rename, or a crash could leave the final name on incomplete
        // contents.
        ok = false;
    } else if (::fsync(fd) != 0) {
        error = Why("sync");
        ok = false;
    }
    // The descriptor is closed on success and failure alike, but an earlier error keeps its
    // message.
    if (::close(fd) != 0 && ok) {
        error = Why("close");
        ok = false;
    }
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
        error = Why("rename");
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // The rename is durable once the directory entry is on disk.
    int dir = ::open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Failing to open the directory is not reported, since the new file is already in place.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

// Must not run during a WritePrivateFile of the same path, whose live temporary it would delete.
int RemoveLeftoverTemporaries(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    const std::string prefix = target.filename().string() + std::string(kTempStem);
    // sizeof counts the terminating zero, hence the minus one: "credentials" has 11 characters and
    // the suffix 11, so names of 22 match.
    const size_t length = target.filename().string().size() + sizeof kTempSuffix - 1;
    int removed = 0;
    std::error_code ec;
    // Stepped with an error code: a folder that can't be read is no reason to stop.
    fs::directory_iterator it(target.parent_path().empty() ? "." : target.parent_path(), ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() != length || name.rfind(prefix, 0) != 0) continue;
        std::error_code statEc;
        // symlink_status does not follow links, so a link or folder with a matching name is left
        // alone.
        if (fs::symlink_status(it->path(), statEc).type() != fs::file_type::regular) continue;
        if (fs::remove(it->path(), statEc)) ++removed;
    }
    return removed;
}

}  // namespace engine
