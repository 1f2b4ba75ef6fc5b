/*
 * Holds the version string that Application::Version() returns.
 */
#pragma once

namespace engine {

inline constexpr const char* kApplicationVersion = "1.0.0";

}  // namespace engine
