#pragma once

#include "world/creatures/CreatureBehaviour.h"

// A humanoid sword fighter.
// Its once-a-second work is its UpdateData.
class Bandit : public CreatureBehaviour {};
