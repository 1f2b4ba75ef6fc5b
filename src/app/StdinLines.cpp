/*
 * Turns a descriptor's bytes into lines: Fill gathers them in buffer_ until it holds a newline,
 * the input ends or nothing more is ready, and Take cuts one line off the front.
 */
#include "app/StdinLines.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

bool StdinLines::Fill(bool block, int wakeFd) {
    while (!ended_ && buffer_.find('\n') == std::string::npos) {
        pollfd p[2] = {{fd_, POLLIN, 0}, {wakeFd, POLLIN, 0}};
        int ready = poll(p, wakeFd >= 0 ? 2 : 1, block ? -1 : 0);
        if (ready < 0 && errno == EINTR) continue;
        // Without `block` the timeout of 0 ends the loop here, leaving a half-read line in buffer_
        // for the next call.
        if (ready <= 0) break;
        // Tested before the read, so a wake-up wins over input that is ready too.
        if (p[1].revents != 0 && wakeFd >= 0) return false;
        char chunk[4096];
        ssize_t n = read(fd_, chunk, sizeof chunk);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) ended_ = true;
        else buffer_.append(chunk, static_cast<size_t>(n));
    }
    return true;
}

std::optional<std::string> StdinLines::Take() {
    auto nl = buffer_.find('\n');
    if (nl != std::string::npos) {
        std::string line = buffer_.substr(0, nl);
        buffer_.erase(0, nl + 1);
        return line;
    }
    if (ended_ && !buffer_.empty()) {
        std::string line;
        // Emptying buffer_ is what lets ended() turn true.
        line.swap(buffer_);
        return line;
    }
    return std::nullopt;
}

std::optional<std::string> StdinLines::Next() {
    Fill(false, -1);
    return Take();
}

std::optional<std::string> StdinLines::Wait(int wakeFd) {
    if (!Fill(true, wakeFd)) return std::nullopt;
    return Take();
}
