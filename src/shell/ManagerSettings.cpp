#include "shell/ManagerSettings.h"

#include <string>

#include "engine/storage/Prefs.h"
#include "shell/SettingsTexts.h"

void ManagerSettings::Awake() { instance = this; }

void ManagerSettings::SelectLanguageRU() { SelectLanguage(Language::ru); }
void ManagerSettings::SelectLanguageEN() { SelectLanguage(Language::en); }
void ManagerSettings::SelectLanguagePT() { SelectLanguage(Language::pt); }

void ManagerSettings::SelectLanguage(Language chosen) {
    language = chosen;
    engine::Prefs::SetString(std::string(SettingsTexts::kSettingsLanguage), EnumText(chosen));
    engine::Prefs::Save();
}
