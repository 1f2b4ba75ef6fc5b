#pragma once

#include "world/creatures/CreatureBehaviour.h"

// A deer: wanders and flees.
// Its once-a-second work is its UpdateData.
class Deer : public CreatureBehaviour {};
