#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Readers of the machine's descriptive text files, separate from the reading so they can be
// checked on known text.

// The processor's name from /proc/cpuinfo ("model name", else "Hardware" or "Processor").
std::optional<std::string> CpuModelFromCpuinfo(std::string_view cpuinfo);
// "MemTotal" of /proc/meminfo in whole megabytes.
std::optional<int> MemTotalMbFromMeminfo(std::string_view meminfo);
// PRETTY_NAME of /etc/os-release, unquoted.
std::optional<std::string> PrettyNameFromOsRelease(std::string_view osRelease);

}  // namespace engine
