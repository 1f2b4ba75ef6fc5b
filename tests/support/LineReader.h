#pragma once

// Reading a child process's output line by line with a time bound. Header-only so that the
// benchmarks can use it too.

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <string>

namespace nettest {

enum class LineStatus { Line, TimedOut, Closed };

// The next line from `fd` (without its newline) into `line`, keeping what follows it in
// `buffer`; TimedOut when none came within `timeout`, Closed when the output ended first.
inline LineStatus ReadLineFrom(int fd, std::string& buffer, std::chrono::milliseconds timeout, std::string& line) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        const auto newline = buffer.find('\n');
        if (newline != std::string::npos) {
            line = buffer.substr(0, newline);
            buffer.erase(0, newline + 1);
            return LineStatus::Line;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return LineStatus::TimedOut;
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(left.count()));
        if (ready <= 0) continue;  // interrupted, or the time is up: checked above
        char chunk[65536];
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return LineStatus::Closed;
        buffer.append(chunk, static_cast<std::size_t>(n));
    }
}

}  // namespace nettest
