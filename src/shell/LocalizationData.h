#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "shell/Localization.h"

// Switches the registered interface texts between Russian, English and Portuguese. Texts the
// screens build at run time pick their language from ManagerSettings.language themselves.
class LocalizationData : public engine::Component {
public:
    static inline engine::Ref<LocalizationData> instance;

    std::vector<Localization> ObjectsLocalization;
    std::vector<LocalizationItem> ItemsLocalization;
    std::vector<LocalizationUnit> UnitsLocalization;

    void Awake() override;
    // Re-texts once, for the language the settings hold at start.
    void Start() override;

    // Sets every registered text that still exists to its column for ManagerSettings.language;
    // a language without a column (fr, cn, es, de) changes nothing.
    void ChangeLanguage();

    // Registers `text` with its three translations and shows the one of the language held now
    // (Russian while that language has no column). Answers `text`.
    engine::Text* Register(engine::Text* text, const ShellLabel& label);
};
