#pragma once

#include <optional>
#include <string>

// Lines from a file descriptor, without blocking for a loop that must keep drawing frames while
// it waits for commands, or blocking until a line or a wake-up comes.
class StdinLines {
public:
    explicit StdinLines(int fd = 0) : fd_(fd) {}

    // The next whole line if one has arrived (a last line without its newline comes at the
    // end of the input); none otherwise.
    std::optional<std::string> Next();
    // As Next, but waits for a line or the end of the input; none when the input ended with no
    // line left, or when `wakeFd` (if not -1) became readable first.
    std::optional<std::string> Wait(int wakeFd);
    // The input ended and every line was handed out.
    bool ended() const { return ended_ && buffer_.empty(); }

private:
    // Reads what has arrived; with `block`, first waits until something arrives on the input or
    // on `wakeFd`. False when `wakeFd` woke it.
    bool Fill(bool block, int wakeFd);
    std::optional<std::string> Take();

    int fd_;
    std::string buffer_;
    bool ended_ = false;
};
