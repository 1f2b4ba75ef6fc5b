#pragma once

#include "world/creatures/CreatureBehaviour.h"

// A zombie: a species without behaviour of its own; every operation but GetOptions does nothing.
class Zombie : public CreatureBehaviour {};
