#pragma once

#include <string_view>

#include "engine/core/Template.h"
#include "state/ConfigRefs.h"

// The templates that units' `prefab` names stand for: spawn points create their units from them.
class UnitTemplates {
public:
    // Registers (or replaces) the template under its name.
    static void Register(const AssetName& name, engine::Template tmpl);
    // None when no template has the name.
    static const engine::Template* Find(std::string_view name);
    static void Clear();
};
