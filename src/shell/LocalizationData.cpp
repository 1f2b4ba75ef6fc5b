/*
 * Keeps a table of interface texts with their translations and rewrites them when the language
 * changes. The language itself lives in ManagerSettings; a pointer to member selects the matching
 * column, both when a text is registered and when the whole table is switched.
 */
#include "shell/LocalizationData.h"

#include <string>
#include <utility>

#include "engine/services/Log.h"
#include "shell/ManagerSettings.h"

namespace {

// The column of `language`, none for a language without one.
std::string Localization::*ColumnOf(Language language) {
    switch (language) {
        case Language::ru: return &Localization::RU;
        case Language::en: return &Localization::EN;
        case Language::pt: return &Localization::PT;
        default: return nullptr;
    }
}

}  // namespace

void LocalizationData::Awake() { instance = this; }

// Left to Start because ManagerSettings publishes its instance in Awake.
void LocalizationData::Start() { ChangeLanguage(); }

void LocalizationData::ChangeLanguage() {
    const ManagerSettings* settings = ManagerSettings::instance.get();
    if (!settings) {
        engine::Log::Debug("localization: no settings to read the language from");
        return;
    }
    std::string Localization::*column = ColumnOf(settings->language);
    if (!column) return;
    for (const Localization& entry : ObjectsLocalization)
        if (engine::Text* text = entry.ObjFromSwitchText.get()) text->text = entry.*column;
}

engine::Text* LocalizationData::Register(engine::Text* text, const ShellLabel& label) {
    Localization entry{text, std::string(label.ru), std::string(label.en), std::string(label.pt)};
    const ManagerSettings* settings = ManagerSettings::instance.get();
    std::string Localization::*column = settings ? ColumnOf(settings->language) : nullptr;
    // A missing settings manager also gives Russian here, whereas ChangeLanguage leaves the texts
    // as they are.
    if (text) text->text = entry.*(column ? column : &Localization::RU);
    // Moved only after its column has been read above.
    ObjectsLocalization.push_back(std::move(entry));
    return text;
}
