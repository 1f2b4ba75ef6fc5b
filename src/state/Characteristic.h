/*
 * Groups a level, health and combat figures, all starting at zero.
 */
#pragma once

namespace CustomComponents {

struct Characteristic {
    int lvl = 0, currenthp = 0, maxhp = 0, armor = 0, attack = 0;
};

}  // namespace CustomComponents
