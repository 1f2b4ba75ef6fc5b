#include "app/StdinLines.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

std::optional<std::string> StdinLines::Next() {
    while (!ended_) {
        auto nl = buffer_.find('\n');
        if (nl != std::string::npos) break;
        pollfd p{fd_, POLLIN, 0};
        int ready = poll(&p, 1, 0);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
        char chunk[4096];
        ssize_t n = read(fd_, chunk, sizeof chunk);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) ended_ = true;
        else buffer_.append(chunk, static_cast<size_t>(n));
    }
    auto nl = buffer_.find('\n');
    if (nl != std::string::npos) {
        std::string line = buffer_.substr(0, nl);
        buffer_.erase(0, nl + 1);
        return line;
    }
    if (ended_ && !buffer_.empty()) {
        std::string line;
        line.swap(buffer_);
        return line;
    }
    return std::nullopt;
}
