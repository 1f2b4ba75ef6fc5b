#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "state/ConfigRefs.h"

// An interface text in the three languages the interface switches between.
struct ShellLabel {
    std::string_view ru, en, pt;
};

// One registered interface text with its Russian, English and Portuguese translations.
struct Localization {
    engine::Ref<engine::Text> ObjFromSwitchText;
    std::string RU, EN, PT;
};

// Names of an item and of a unit in three languages; kept with the scene, read by nothing.
struct LocalizationItem {
    ItemDataRef ObjFromSwitchText;
    std::string RU, EN, CH;
};

struct LocalizationUnit {
    UnitDataRef ObjFromSwitchText;
    std::string RU, EN, CH;
};
