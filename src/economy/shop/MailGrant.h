#pragma once

#include <memory>

#include "state/Character.h"
#include "state/ConfigRefs.h"

struct Item;

// Appends `entry` at the end of the character's mail, where the player takes it from the mail window.
void AppendToMail(CustomComponents::Character& character, std::shared_ptr<Item> entry);
// Appends a new mail entry of `count` of `definition` (full durability, a purchase).
void GrantToMail(CustomComponents::Character& character, const ItemDataRef& definition, int count);
