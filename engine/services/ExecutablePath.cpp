/*
 * Finds the running program's file through Linux's /proc/self/exe link; an empty path means the
 * link could not be read.
 */
#include "engine/services/Application.h"

namespace engine {

std::filesystem::path Application::ExecutablePath() {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : self;
}

}  // namespace engine
