#pragma once

#include "world/creatures/CreatureBehaviour.h"

// A rabbit: wanders and flees.
// Its once-a-second work is its UpdateData.
class Rabbit : public CreatureBehaviour {};
