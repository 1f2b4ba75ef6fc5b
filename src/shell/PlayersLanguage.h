#pragma once

#include <optional>
#include <string_view>

#include "shell/ManagerSettings.h"

// The player's language; Russian without settings.
inline Language PlayersLanguage() {
    const ManagerSettings* settings = ManagerSettings::instance.get();
    return settings ? settings->language : Language::ru;
}

// The text for the player's language when it is English or Russian (Russian without settings);
// nothing in the other languages, whose widgets keep the text they have.
inline std::optional<std::string_view> InPlayersLanguage(std::string_view en, std::string_view ru) {
    const Language language = PlayersLanguage();
    if (language == Language::en) return en;
    if (language == Language::ru) return ru;
    return std::nullopt;
}
