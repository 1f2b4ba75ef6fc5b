#pragma once

#include <string_view>

// Preference keys and codes of the settings, and the settings' log line. A missing integer key
// reads 0, so code 0 is every setting's default.
struct SettingsTexts {
    static constexpr std::string_view kSettingGraphic = "setting_graphic";
    static constexpr std::string_view kSettingShadow = "setting_shadow";
    static constexpr std::string_view kSettingFps = "setting_fps";
    static constexpr std::string_view kSettingProps = "setting_props";
    static constexpr std::string_view kSettingSound = "setting_sound";
    // "ru", "en" or "pt" from the language buttons; the language's name from guest entry.
    static constexpr std::string_view kSettingsLanguage = "settings_language";

    static constexpr std::string_view kLoadFailed =
        "При загрузке настроек произошла ошибка, загруженны минимальные настройки";
};

// The stored codes of each setting.
struct SettingCodes {
    static constexpr int kGraphicHigh = 0, kGraphicUltra = 1, kGraphicMedium = 2, kGraphicLow = 3;
    static constexpr int kShadowOn = 0, kShadowOff = 1;
    static constexpr int kFps60 = 0, kFps30 = 1, kFps144 = 2;
    static constexpr int kPropsNormal = 0, kPropsFew = 1, kPropsMany = 2;
    static constexpr int kSoundOn = 0, kSoundOff = 1;
};

// Engine quality presets, lowest to highest.
struct QualityLevels {
    static constexpr int kLow = 0, kMedium = 1, kHigh = 2, kUltra = 3;
};
