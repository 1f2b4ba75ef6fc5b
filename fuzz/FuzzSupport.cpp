#include "FuzzTarget.h"

#include <spdlog/sinks/null_sink.h>
#include <spdlog/spdlog.h>

#include <sched.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <memory>

namespace fuzz {

std::pair<std::string_view, std::string_view> FirstLine(std::string_view text) {
    const std::size_t newline = text.find('\n');
    if (newline == std::string_view::npos) return {text, {}};
    return {text.substr(0, newline), text.substr(newline + 1)};
}

void QuietLog() {
    static const bool done = [] {
        auto logger = std::make_shared<spdlog::logger>("fuzz", std::make_shared<spdlog::sinks::null_sink_mt>());
        logger->set_level(spdlog::level::debug);
        spdlog::set_default_logger(logger);
        return true;
    }();
    (void)done;
}

void OwnNetwork() {
    static const bool done = [] {
        // As root a network namespace alone; otherwise inside a user namespace of our own, which the
        // kernel allows only while the process has one thread (true before the first connect).
        if (::unshare(CLONE_NEWNET) == 0 || ::unshare(CLONE_NEWUSER | CLONE_NEWNET) == 0) return true;
        Fail("cannot isolate the network", std::strerror(errno));
    }();
    (void)done;
}

void Fail(std::string_view what, std::string_view detail) {
    // Long inputs would bury the message: the start of the detail is enough to see it.
    constexpr std::size_t shown = 400;
    std::fprintf(stderr, "fuzz: %.*s", static_cast<int>(what.size()), what.data());
    if (!detail.empty()) {
        const std::size_t n = detail.size() < shown ? detail.size() : shown;
        std::fprintf(stderr, ": %.*s%s", static_cast<int>(n), detail.data(), detail.size() > shown ? "..." : "");
    }
    std::fprintf(stderr, "\n");
    std::abort();
}

}  // namespace fuzz
