/*
 * Keeps one shared table of templates by name, created on first use.
 */
#include "world/map/UnitTemplates.h"

#include <map>
#include <string>

namespace {

std::map<std::string, engine::Template, std::less<>>& Table() {
    static std::map<std::string, engine::Template, std::less<>> table;
    return table;
}

}  // namespace

void UnitTemplates::Register(const AssetName& name, engine::Template tmpl) { Table()[name] = std::move(tmpl); }

// The pointer leads into the table, so it must not be used after Clear. Registering the name again
// replaces the template behind it.
const engine::Template* UnitTemplates::Find(std::string_view name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : &it->second;
}

void UnitTemplates::Clear() { Table().clear(); }
