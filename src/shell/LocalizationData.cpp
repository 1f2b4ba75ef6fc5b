#include "shell/LocalizationData.h"

#include <string>

#include "engine/services/Log.h"
#include "shell/ManagerSettings.h"

void LocalizationData::Awake() { instance = this; }

void LocalizationData::Start() { ChangeLanguage(); }

void LocalizationData::ChangeLanguage() {
    const ManagerSettings* settings = ManagerSettings::instance.get();
    if (!settings) {
        engine::Log::Debug("localization: no settings to read the language from");
        return;
    }
    std::string Localization::*column = nullptr;
    switch (settings->language) {
        case Language::ru: column = &Localization::RU; break;
        case Language::en: column = &Localization::EN; break;
        case Language::pt: column = &Localization::PT; break;
        default: return;
    }
    for (const Localization& entry : ObjectsLocalization)
        if (engine::Text* text = entry.ObjFromSwitchText.get()) text->text = entry.*column;
}
