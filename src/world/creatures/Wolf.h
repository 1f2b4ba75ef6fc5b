#pragma once

#include "world/creatures/CreatureBehaviour.h"

// A wolf: hunts deer and rabbits when hungry and bites the player.
// Its once-a-second work is its UpdateData.
class Wolf : public CreatureBehaviour {};
