/*
 * Holds the shell's display wording as compile-time constants in three groups: overlay prefixes,
 * translated labels of the settings window, and texts that need no translation. A ShellLabel
 * carries its wording in the order Russian, English, Portuguese, so a swapped pair would still
 * compile but show the wrong language.
 */
#pragma once

#include <string_view>

#include "shell/Localization.h"

// The prefixes of the diagnostics overlay.
struct DiagnosticsTexts {
    // Each prefix ends in a space, so a value can be appended directly.
    static constexpr std::string_view kDevice = "CON: ";
    static constexpr std::string_view kProcessor = "CPU: ";
    static constexpr std::string_view kThreads = "THREAD: ";
    // RGPU marks graphics memory and RCPU system memory, not processor figures.
    static constexpr std::string_view kGraphicsMemory = "RGPU: ";
    static constexpr std::string_view kSystemMemory = "RCPU: ";
    static constexpr std::string_view kOperatingSystem = "OS: ";
    static constexpr std::string_view kFrames = "Update Frames: ";
    static constexpr std::string_view kMin = "min: ";
    static constexpr std::string_view kMax = "max: ";
};

// The settings window's registered texts.
struct SettingsLabels {
    // The same words as kTabSettings and kOpenSettings, but a separate label, so the window's
    // title can be reworded alone.
    static constexpr ShellLabel kTitle{"Настройки", "Settings", "Configurações"};
    static constexpr ShellLabel kTabSettings{"Настройки", "Settings", "Configurações"};
    static constexpr ShellLabel kTabLanguage{"Язык", "Language", "Idioma"};
    static constexpr ShellLabel kTabProfile{"Профиль", "Profile", "Perfil"};
    static constexpr ShellLabel kTabAssistant{"Помощник", "Assistant", "Assistente"};
    static constexpr ShellLabel kTabNews{"Новости", "News", "Notícias"};
    static constexpr ShellLabel kTabFAQ{"Вопросы", "FAQ", "Perguntas"};

    static constexpr ShellLabel kGraphics{"Графика", "Graphics", "Gráficos"};
    static constexpr ShellLabel kShadows{"Тени", "Shadows", "Sombras"};
    static constexpr ShellLabel kFrameRate{"Частота кадров", "Frame rate", "Taxa de quadros"};
    static constexpr ShellLabel kProps{"Объекты карты", "Map objects", "Objetos do mapa"};
    static constexpr ShellLabel kSound{"Звук", "Sound", "Som"};

    // The Russian quality words are feminine to agree with "Графика", so they do not suit a
    // setting whose name has another gender.
    static constexpr ShellLabel kLow{"Низкая", "Low", "Baixa"};
    static constexpr ShellLabel kMedium{"Средняя", "Medium", "Média"};
    static constexpr ShellLabel kHigh{"Высокая", "High", "Alta"};
    // The word is the same in the three languages, yet each position is filled, as in the other
    // labels.
    static constexpr ShellLabel kUltra{"Ультра", "Ultra", "Ultra"};
    // Amounts, not grades: the Portuguese "Poucos" and "Muitos" are masculine plural to agree with
    // "Objetos".
    static constexpr ShellLabel kFew{"Мало", "Few", "Poucos"};
    static constexpr ShellLabel kNormal{"Обычно", "Normal", "Normal"};
    static constexpr ShellLabel kMany{"Много", "Many", "Muitos"};
    static constexpr ShellLabel kOn{"Вкл", "On", "Ligado"};
    static constexpr ShellLabel kOff{"Выкл", "Off", "Desligado"};

    static constexpr ShellLabel kOpenSettings{"Настройки", "Settings", "Configurações"};
};

// Texts that read the same in every language.
struct ShellFixedTexts {
    // Digits only, matching the window's 30, 60 and 144 frame-rate buttons.
    static constexpr std::string_view kFps30 = "30";
    static constexpr std::string_view kFps60 = "60";
    static constexpr std::string_view kFps144 = "144";
    // Each language is named in itself, so players can find their own whatever language is
    // showing.
    static constexpr std::string_view kRussian = "Русский";
    static constexpr std::string_view kEnglish = "English";
    static constexpr std::string_view kPortuguese = "Português";
    static constexpr std::string_view kClose = "X";
};
