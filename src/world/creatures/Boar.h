#pragma once

#include "world/creatures/CreatureBehaviour.h"

// A boar: present in the world without behaviour of its own.
class Boar : public CreatureBehaviour {};
