#pragma once

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

#include "Eventually.h"

// Puts only `dir` on PATH for the scope of one test.
class PathScope {
public:
    explicit PathScope(const std::string& dir) {
        if (const char* old = std::getenv("PATH")) old_ = old;
        setenv("PATH", dir.c_str(), 1);
    }
    ~PathScope() {
        if (old_) setenv("PATH", old_->c_str(), 1);
        else unsetenv("PATH");
    }
    PathScope(const PathScope&) = delete;
    PathScope& operator=(const PathScope&) = delete;

private:
    std::optional<std::string> old_;
};

// Writes an executable `opener` (a stand-in for the desktop's web opener) that records into `out`
// how many arguments it got, its first argument, and then "done".
inline void WriteOpener(const std::string& opener, const std::string& out) {
    {
        std::ofstream script(opener);
        script << "#!/bin/sh\n"
               << "{ echo \"$#\"; printf '%s\\n' \"$1\"; echo done; } > '" << out << "'\n";
    }
    chmod(opener.c_str(), 0755);
}

// What the opener recorded, once it has finished writing (within a generous bound); "" otherwise.
inline std::string ReadWhenWritten(const std::string& path) {
    std::string text;
    const bool written = Eventually([&] {
        std::ifstream in(path);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return text.size() >= 5 && text.compare(text.size() - 5, 5, "done\n") == 0;
    });
    return written ? text : "";
}
