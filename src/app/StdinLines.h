#pragma once

#include <optional>
#include <string>

// Lines from a file descriptor without blocking, for a loop that must keep drawing frames while
// it waits for commands.
class StdinLines {
public:
    explicit StdinLines(int fd = 0) : fd_(fd) {}

    // The next whole line if one has arrived (a last line without its newline comes at the
    // end of the input); none otherwise.
    std::optional<std::string> Next();
    // The input ended and every line was handed out.
    bool ended() const { return ended_ && buffer_.empty(); }

private:
    int fd_;
    std::string buffer_;
    bool ended_ = false;
};
