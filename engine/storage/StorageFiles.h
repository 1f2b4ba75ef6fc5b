#pragma once

namespace engine {

// Names and markers of the files the storage keeps in the data directory.
inline constexpr const char* kPrefsFileName = "prefs.sqlite";
inline constexpr const char* kCredentialsFileName = "credentials";
// An unusable preferences or credential file is renamed to <name> + this + <UTC timestamp>.
inline constexpr const char* kCorruptSuffix = ".corrupt-";
// First and last line of the credential file.
inline constexpr const char* kCredentialsHeader = "credentials 1";
inline constexpr const char* kCredentialsEnd = "end";

}  // namespace engine
