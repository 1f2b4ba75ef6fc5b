#pragma once

#include <optional>
#include <string_view>

#include "shell/ManagerSettings.h"

// The text for the player's language when it is English or Russian (Russian without settings);
// nothing in the other languages, whose widgets keep the text they have.
inline std::optional<std::string_view> InPlayersLanguage(std::string_view en, std::string_view ru) {
    const ManagerSettings* settings = ManagerSettings::instance.get();
    const Language language = settings ? settings->language : Language::ru;
    if (language == Language::en) return en;
    if (language == Language::ru) return ru;
    return std::nullopt;
}
