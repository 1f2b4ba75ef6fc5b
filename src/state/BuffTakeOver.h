#pragma once

#include <string>

#include "state/Buff.h"
#include "state/BuffData.h"
#include "state/Character.h"

// Buffs of one name share one entry of the character's active buffs: a consumable or a food of that
// name renews or takes over the entry instead of adding a second one.

// The active buff of the same name, run out or not; none when there is none.
inline CustomComponents::Buff* BuffNamed(CustomComponents::Character& character, const std::string& name) {
    for (const auto& buff : character.activeBuffs)
        if (buff && buff->data && buff->data->nameBuff == name) return buff.get();
    return nullptr;
}

// The entry becomes a buff of `definition`: its count, id, icon and the definition itself.
inline void TakeDefinition(CustomComponents::Buff& buff, const BuffDataRef& definition) {
    buff.count = definition->count;
    buff.id = definition->id;
    buff.icon = definition->icon;
    buff.data = definition;
}
