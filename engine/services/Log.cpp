#include "engine/services/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <filesystem>
#include <vector>

namespace engine {

namespace {
spdlog::level::level_enum ToSpd(Log::Level level) {
    switch (level) {
        case Log::Level::Debug: return spdlog::level::debug;
        case Log::Level::Info: return spdlog::level::info;
        case Log::Level::Warn: return spdlog::level::warn;
        case Log::Level::Error: return spdlog::level::err;
        case Log::Level::Off: return spdlog::level::off;
    }
    return spdlog::level::info;
}
}  // namespace

void Log::Init(const std::string& dataDir, Level level) {
    std::vector<spdlog::sink_ptr> sinks;
    sinks.push_back(std::make_shared<spdlog::sinks::stderr_sink_mt>());
    if (!dataDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(dataDir, ec);
        try {
            sinks.push_back(std::make_shared<spdlog::sinks::basic_file_sink_mt>(dataDir + "/client.log"));
        } catch (const spdlog::spdlog_ex&) {
            // No log file is no reason not to run; standard error still has the lines.
        }
    }
    auto logger = std::make_shared<spdlog::logger>("client", sinks.begin(), sinks.end());
    logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
    logger->set_level(ToSpd(level));
    logger->flush_on(spdlog::level::info);
    spdlog::set_default_logger(logger);
}

void Log::SetLevel(Level level) { spdlog::default_logger()->set_level(ToSpd(level)); }

void Log::Shutdown() { spdlog::default_logger()->flush(); }

}  // namespace engine
