#pragma once

#include "state/Character.h"
#include "state/ConfigRefs.h"

class ManagerCanvas;

// How long a food buff of base time `base` lasts: lengthened by the market's bonus factor, t + t × bonus.
float FoodBuffDuration(float base, float bonusBuffTime);

// Gives the character the buff of `food` for `duration` seconds, in the entry of the same name where
// there is one (run out or not): the same food is raised to `duration` when it has less left, another
// food of that name is replaced whatever it had left, and without one a new entry with its icon is
// added. The icon shows the new label. False when the same food already had `duration` or more left:
// nothing changes then.
bool GiveFoodBuff(CustomComponents::Character& character, const BuffDataRef& food, float duration,
                  ManagerCanvas& canvas);
