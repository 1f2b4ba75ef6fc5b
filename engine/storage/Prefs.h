#pragma once

#include "engine/storage/Preferences.h"

#include <string>

namespace engine {

// The process-wide preferences, as the game calls them: `Prefs::SetInt("setting_fps", 1)`.
// In memory until `Open` names the data directory.
class Prefs {
public:
    // Replaces the process-wide store with the one of `dataDir` (the previous one is closed).
    static void Open(const std::string& dataDir);
    // Flushes and closes the store; values stay readable.
    static void Close();
    static Preferences& Store();

    static void SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
    static void SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
    static void SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
    static int GetInt(const std::string& key, int defaultValue = 0) { return Store().GetInt(key, defaultValue); }
    static float GetFloat(const std::string& key, float defaultValue = 0.0f) {
        return Store().GetFloat(key, defaultValue);
    }
    static std::string GetString(const std::string& key, const std::string& defaultValue = "") {
        return Store().GetString(key, defaultValue);
    }
    static bool HasKey(const std::string& key) { return Store().HasKey(key); }
    static void DeleteKey(const std::string& key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static void Save() { Store().Save(); }
};

}  // namespace engine
