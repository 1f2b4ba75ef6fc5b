#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// Runs the real client binary with `args`, feeding `input` on standard input, and collects its
// standard output lines and exit code. Standard error goes to a file in `workDir`.
struct ClientRun {
    int exitCode = -1;
    std::vector<std::string> lines;
    std::string stderrText;
};

ClientRun RunClient(const std::vector<std::string>& args, const std::string& input, const std::string& workDir);
// The same for any program (`argv[0]` its path), started in the directory `cwd` when one is given.
ClientRun RunProgram(const std::vector<std::string>& argv, const std::string& input, const std::string& workDir,
                     const std::string& cwd = "");

// The real client binary in conversation: each command is sent while it runs, and its answers
// are read as they come. Standard error goes to a file in `workDir`. The client is told to
// quit (its input closed) when this ends, and killed if it does not stop.
class LiveClient {
public:
    LiveClient(const std::vector<std::string>& args, const std::string& workDir);
    ~LiveClient();
    LiveClient(const LiveClient&) = delete;
    LiveClient& operator=(const LiveClient&) = delete;

    // Sends one command line; false when the client is gone.
    bool Send(const std::string& command);
    // The next line of standard output, none when none came within `timeout` or the output ended.
    std::optional<std::string> ReadLine(std::chrono::milliseconds timeout);
    // Sends `command` and returns the line that answers it (the first one with "ok"; the object
    // lines of `dump` are skipped), "" when none came within `timeout`.
    std::string Ask(const std::string& command, std::chrono::milliseconds timeout = std::chrono::seconds(20));
    // What the client wrote on standard error so far.
    std::string StderrText() const;

    // Sends the client `signal`.
    void Signal(int signal);
    // Closes its standard input, as the end of a piped script does.
    void CloseInput();
    // Waits (at most `timeout`) for the client to end and reaps it: its wait status (see
    // waitpid), none when it is still running.
    std::optional<int> WaitForExit(std::chrono::milliseconds timeout = std::chrono::seconds(30));

private:
    pid_t pid_ = -1;
    int toClient_ = -1;
    int fromClient_ = -1;
    std::string stderrFile_;
    std::string buffer_;
};
