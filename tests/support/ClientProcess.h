#pragma once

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
