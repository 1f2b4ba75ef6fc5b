#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "state/Enumerations.h"

// The settings singleton: the interface language and the sound switch that the whole game reads.
class ManagerSettings : public engine::Component {
public:
    static inline engine::Ref<ManagerSettings> instance;

    bool globalShadow = false;
    bool globalSound = true;  // configured with the scene
    Language language = Language::ru;

    void Awake() override;

    // Choose the interface language and store the choice under "settings_language".
    void SelectLanguageRU();
    void SelectLanguageEN();
    void SelectLanguagePT();

private:
    void SelectLanguage(Language chosen);
};
