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

namespace engine {

namespace {

std::string Why(const char* step) { return std::string(step) + ": " + std::strerror(errno); }

bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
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
    std::string temp = path + ".tmp-XXXXXX";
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
        ok = false;
    } else if (::fsync(fd) != 0) {
        error = Why("sync");
        ok = false;
    }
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
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace engine
