/*
 * Opens a path only when a regular file is there and owns the descriptor from then on. Open looks
 * the path up, opens it without blocking, checks the kind again on the descriptor and then
 * restores blocking mode. A failure comes back as an object with no descriptor, a status and a
 * reason. Moving hands the descriptor over, so one object at a time closes it.
 */
#include "engine/services/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {

namespace {

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISLNK(mode)) return "a symbolic link";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "of an unknown kind";
}

std::string NotRegular(mode_t mode) { return std::string("not a regular file (") + KindOf(mode) + ")"; }

}  // namespace

std::string RegularFile::WhyNotRegular(const std::string& path) {
    struct stat st {};
    // A failed look-up also gives the empty answer, so empty does not mean that a file exists.
    if (::stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return {};
    return NotRegular(st.st_mode);
}

RegularFile RegularFile::Refused(Status status, std::string error) {
    RegularFile file;
    file.status_ = status;
    file.error_ = std::move(error);
    return file;
}

RegularFile RegularFile::Open(const std::string& path, int flags, mode_t mode) {
    const bool followLinks = (flags & O_NOFOLLOW) == 0;
    struct stat st {};
    int rc = followLinks ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st);
    // A failed look-up is not final: with O_CREAT the file may not exist yet, so the open below
    // decides and supplies the error.
    if (rc == 0 && !S_ISREG(st.st_mode)) return Refused(Status::NotRegular, NotRegular(st.st_mode));

    // Non-blocking for the open only: the kind may have changed since the look-up.
    int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
    if (fd < 0) {
        if (errno == ENOENT) return Refused(Status::Missing, "no such file");
        // With O_NOFOLLOW, open gives ELOOP for a link in the last place of the path, here one put
        // there after the lstat. Without the flag, ELOOP means too many links and counts as
        // Failed.
        if (errno == ELOOP && !followLinks) return Refused(Status::NotRegular, NotRegular(S_IFLNK));
        return Refused(Status::Failed, std::string("open: ") + std::strerror(errno));
    }
    RegularFile file;
    // `file` owns the descriptor from here, so the refusals below close it as they return.
    file.fd_ = fd;
    if (::fstat(fd, &st) != 0) return Refused(Status::Failed, std::string("stat: ") + std::strerror(errno));
    if (!S_ISREG(st.st_mode)) return Refused(Status::NotRegular, NotRegular(st.st_mode));
    int fileFlags = ::fcntl(fd, F_GETFL);
    // Clears O_NONBLOCK alone; a caller's flag such as O_APPEND stays in force.
    if (fileFlags >= 0) ::fcntl(fd, F_SETFL, fileFlags & ~O_NONBLOCK);
    file.status_ = Status::Ok;
    return file;
}

// Leaving -1 in `other` keeps its destructor from closing the descriptor that now belongs here.
RegularFile::RegularFile(RegularFile&& other) noexcept
    : status_(other.status_), fd_(std::exchange(other.fd_, -1)), error_(std::move(other.error_)) {}

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept {
    // Without this check, a self-move would close the descriptor and then keep its number.
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        status_ = other.status_;
        fd_ = std::exchange(other.fd_, -1);
        error_ = std::move(other.error_);
    }
    return *this;
}

RegularFile::~RegularFile() {
    if (fd_ >= 0) ::close(fd_);
}

// Appends to `out` without clearing it, so what it already holds counts towards `maxBytes`. On
// failure, the chunks read so far stay in it.
bool RegularFile::ReadAll(std::string& out, std::size_t maxBytes, std::string& error) {
    char chunk[4096];
    for (;;) {
        ssize_t n = ::read(fd_, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = std::string("read: ") + std::strerror(errno);
            return false;
        }
        if (n == 0) return true;
        // Checked before the append: with a limit of 5000 and a 6000-byte file read in full
        // chunks, 4096 bytes go in, and the next 1904 are turned down.
        if (out.size() + static_cast<std::size_t>(n) > maxBytes) {
            error = "larger than " + std::to_string(maxBytes) + " bytes";
            return false;
        }
        out.append(chunk, static_cast<std::size_t>(n));
    }
}

}  // namespace engine
