#pragma once

#include <string_view>

// Preference keys of the settings.
struct SettingsTexts {
    // "ru", "en" or "pt" from the language buttons; the language's name from guest entry.
    static constexpr std::string_view kSettingsLanguage = "settings_language";
};
