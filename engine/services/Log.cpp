#include "engine/services/Log.h"

#include "engine/services/RegularFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <cerrno>
#include <filesystem>
#include <mutex>
#include <vector>

namespace engine {

namespace {

constexpr const char* kLogFileName = "client.log";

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

// Appends each line to a log file opened as a regular file, unbuffered, so nothing is lost when
// the process ends abruptly.
class LogFileSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    explicit LogFileSink(RegularFile file) : file_(std::move(file)) {}

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        spdlog::memory_buf_t line;
        formatter_->format(msg, line);
        const char* data = line.data();
        size_t left = line.size();
        while (left > 0) {
            ssize_t n = ::write(file_.fd(), data, left);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return;  // a full disk costs the file this line; standard error still has it
            data += n;
            left -= static_cast<size_t>(n);
        }
    }
    void flush_() override {}

private:
    RegularFile file_;
};

}  // namespace

void Log::Init(const std::string& dataDir, Level level) {
    std::vector<spdlog::sink_ptr> sinks;
    sinks.push_back(std::make_shared<spdlog::sinks::stderr_sink_mt>());
    std::string path, problem;
    if (!dataDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(dataDir, ec);
        path = dataDir + "/" + kLogFileName;
        RegularFile file = RegularFile::Open(path, O_WRONLY | O_APPEND | O_CREAT);
        if (file.ok()) sinks.push_back(std::make_shared<LogFileSink>(std::move(file)));
        else problem = file.error();
    }
    auto logger = std::make_shared<spdlog::logger>("client", sinks.begin(), sinks.end());
    logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
    logger->set_level(ToSpd(level));
    logger->flush_on(spdlog::level::info);
    spdlog::set_default_logger(logger);
    // No log file is no reason not to run; standard error still has the lines.
    if (!problem.empty()) logger->warn("log: cannot write {}: {}; logging to standard error only", path, problem);
}

void Log::SetLevel(Level level) { spdlog::default_logger()->set_level(ToSpd(level)); }

void Log::Shutdown() { spdlog::default_logger()->flush(); }

}  // namespace engine
