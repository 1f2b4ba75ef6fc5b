/*
 * Opens a web page by starting the desktop's opener program as a separate process. The address is
 * checked first, then the opener is looked up on PATH, then it is spawned and a detached thread
 * waits for its end. A refused address is logged in escaped, shortened form. When the opener is
 * not found or does not start, the address goes to the log instead, so the user can still get at
 * it.
 */
#include "engine/services/Application.h"

#include "engine/services/Log.h"
#include "engine/services/ServiceTexts.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <thread>

extern char** environ;

namespace engine {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// An http or https address with a host part and no spaces or control characters.
bool IsWebAddress(std::string_view address) {
    size_t rest;
    if (StartsWithNoCase(address, "http://")) {
        rest = 7;
    } else if (StartsWithNoCase(address, "https://")) {
        rest = 8;
    } else {
        return false;
    }
    if (rest >= address.size() || address[rest] == '/' || address[rest] == '?' || address[rest] == '#') return false;
    for (char c : address) {
        // Where char is signed, the bytes of non-ASCII text are negative and would pass for
        // control characters without this cast.
        auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return false;
    }
    return true;
}

// For the log: control characters shown as \xNN so an address cannot forge log lines.
std::string Printable(std::string_view text) {
    // The cap counts input bytes, so escapes can make the result longer: a newline (0x0a) becomes
    // the four characters \x0a, from the half-bytes 0 and 10.
    constexpr size_t kMaxShown = 300;
    std::string out;
    for (char c : text.substr(0, kMaxShown)) {
        auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) {
            static const char* hex = "0123456789abcdef";
            out += "\\x";
            out += hex[u >> 4];
            out += hex[u & 15];
        } else {
            out += c;
        }
    }
    if (text.size() > kMaxShown) out += "...";
    return out;
}

// Tries the PATH directories from left to right and returns the first executable match; an unset
// PATH finds nothing.
std::optional<std::string> FindOnPath(const char* program) {
    const char* path = std::getenv("PATH");
    if (!path) return std::nullopt;
    std::string_view dirs(path);
    while (!dirs.empty()) {
        size_t colon = dirs.find(':');
        std::string_view dir = dirs.substr(0, colon);
        // After the last entry there is no colon, `dir` took the whole rest, and emptying `dirs`
        // ends the loop.
        dirs = colon == std::string_view::npos ? std::string_view{} : dirs.substr(colon + 1);
        // An empty entry, as in "/usr/bin::/bin", conventionally means the current directory;
        // skipping it keeps the opener from being picked up there.
        if (dir.empty()) continue;
        std::string candidate = std::string(dir) + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

}  // namespace

OpenUrlResult Application::OpenURL(const std::string& address) {
    if (!IsWebAddress(address)) {
        Log::Warn("open web page: refused \"{}\" (only http and https addresses are opened)", Printable(address));
        return OpenUrlResult::Refused;
    }
    std::optional<std::string> opener = FindOnPath(kWebPageOpener);
    if (!opener) {
        Log::Info("open web page: no {} here; address: {}", kWebPageOpener, address);
        return OpenUrlResult::Logged;
    }
    // The address travels as one argument; no shell ever sees it.
    std::string arg0 = kWebPageOpener;
    std::string arg1 = address;
    // argv needs writable characters, hence the local strings, which must live until the spawn
    // returns.
    char* argv[] = {arg0.data(), arg1.data(), nullptr};
    pid_t pid = 0;
    // posix_spawn returns its error number rather than setting errno, so `rc` is what strerror
    // gets below.
    int rc = posix_spawn(&pid, opener->c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        Log::Warn("open web page: could not start {}: {}; address: {}", *opener, std::strerror(rc), address);
        return OpenUrlResult::Logged;
    }
    // Reap the opener when it ends, without holding up the caller.
    std::thread([pid] {
        // The exit status is dropped, so Opened tells the caller that the opener started, not that
        // a page appeared. Without the wait, the ended opener would stay behind as a zombie
        // process.
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    Log::Info("open web page: {}", address);
    return OpenUrlResult::Opened;
}

}  // namespace engine
