#pragma once

#include "world/creatures/CreatureBehaviour.h"

// A bear: wanders and turns on the player when hurt.
// Its once-a-second work is its UpdateData.
class Bear : public CreatureBehaviour {};
