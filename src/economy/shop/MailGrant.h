#pragma once

#include "state/Character.h"
#include "state/ConfigRefs.h"

// Appends a new mail entry of `count` of `definition` (full durability, a purchase) at the end of the
// character's mail, where the player takes it from the mail window.
void GrantToMail(CustomComponents::Character& character, const ItemDataRef& definition, int count);
