#pragma once

#include "state/Character.h"
#include "state/ConfigRefs.h"

class ManagerCanvas;

// The character's no-ads buff (the first active buff with the definition's id): raised to the
// definition's maximum when below it, left alone at it, or added with a new icon. Nothing without a
// definition.
void GiveNoAdsBuff(CustomComponents::Character& character, const BuffDataRef& definition, ManagerCanvas* canvas);
// A ready video ends the no-ads buff: its first entry drops to 0 seconds and its icon hides.
void EndNoAdsBuff(CustomComponents::Character& character, const BuffData* definition);
// Whether the no-ads buff is on: its first entry's icon is shown. Never without a definition.
bool NoAdsBuffShown(const CustomComponents::Character& character, const BuffData* definition);
