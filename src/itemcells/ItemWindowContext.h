#pragma once

#include "engine/core/Ref.h"
#include "state/Enumerations.h"
#include "state/Item.h"

// What the item windows' stat rows read of the game around them: the player's language and the
// played character's worn items. The screen controller implements it and sets `instance` when it
// wakes; none without one.
class ItemWindowContext {
public:
    static inline engine::Ref<ItemWindowContext> instance;

    virtual ~ItemWindowContext() = default;

    virtual Language WindowLanguage() const = 0;
    // The played character's worn items in their order; none while no character is played.
    virtual const ItemList* WornItems() const = 0;
};
