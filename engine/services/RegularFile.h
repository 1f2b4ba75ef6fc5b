#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

namespace engine {

// A file the client reads or writes, opened only when it is a regular file. The kind is looked up
// before the open and checked again on the open descriptor, and the open itself never waits: a FIFO
// in the file's place would otherwise hold the open until some other program came to its far end.
// The descriptor closes with the object.
class RegularFile {
public:
    enum class Status { Ok, Missing, NotRegular, Failed };

    // `flags` as for open(2) (O_NOFOLLOW also refuses a symbolic link); the file is opened
    // close-on-exec and never becomes the controlling terminal.
    static RegularFile Open(const std::string& path, int flags, mode_t mode = 0644);
    // "not a regular file (a FIFO)" and the like when something other than a regular file is at
    // `path` (links followed), found without opening it; empty otherwise.
    static std::string WhyNotRegular(const std::string& path);

    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&& other) noexcept;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;
    ~RegularFile();

    Status status() const { return status_; }
    bool ok() const { return status_ == Status::Ok; }
    int fd() const { return fd_; }
    // Why it is not open: "not a regular file (a FIFO)", "open: Permission denied".
    const std::string& error() const { return error_; }

    // Reads from the current position to the end into `out`; false (with the reason) on a read
    // error or when the file holds more than `maxBytes`.
    bool ReadAll(std::string& out, std::size_t maxBytes, std::string& error);

private:
    RegularFile() = default;
    static RegularFile Refused(Status status, std::string error);

    Status status_ = Status::Missing;
    int fd_ = -1;
    std::string error_;
};

}  // namespace engine
