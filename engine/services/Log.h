#pragma once

#include <spdlog/spdlog.h>

#include <string>

namespace engine {

// The one logger. Lines go to standard error and, once `Log::Init` named a data directory, to
// `client.log` there. Debug lines carry no behaviour; never pass a password or token to them.
class Log {
public:
    enum class Level { Debug, Info, Warn, Error, Off };

    static void Init(const std::string& dataDir, Level level = Level::Info);
    static void SetLevel(Level level);
    static void Shutdown();

    template <typename... Args>
    static void Debug(spdlog::format_string_t<Args...> fmt, Args&&... args) {
        spdlog::debug(fmt, std::forward<Args>(args)...);
    }
    template <typename... Args>
    static void Info(spdlog::format_string_t<Args...> fmt, Args&&... args) {
        spdlog::info(fmt, std::forward<Args>(args)...);
    }
    template <typename... Args>
    static void Warn(spdlog::format_string_t<Args...> fmt, Args&&... args) {
        spdlog::warn(fmt, std::forward<Args>(args)...);
    }
    template <typename... Args>
    static void Error(spdlog::format_string_t<Args...> fmt, Args&&... args) {
        spdlog::error(fmt, std::forward<Args>(args)...);
    }
};

}  // namespace engine
