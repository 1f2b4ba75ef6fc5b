#pragma once

#include <memory>

#include "state/Buff.h"
#include "state/BuffData.h"

// A new active buff of `definition` with `seconds` left: its id, count, icon and definition, and no
// icon object yet.
inline std::shared_ptr<CustomComponents::Buff> NewBuff(const BuffDataRef& definition, float seconds) {
    auto buff = std::make_shared<CustomComponents::Buff>();
    buff->duratation = seconds;
    buff->count = definition->count;
    buff->id = definition->id;
    buff->data = definition;
    buff->icon = definition->icon;
    return buff;
}
